/*
 * Shows rows of icon, text and detail, which a delegate draws into bitmaps. `addRow` stores a
 * row's data under item roles, from which the delegate both measures and renders it. The model's
 * signals drop bitmaps that no longer match. The mouse handlers keep the pressed row, and the
 * delegate asks for it through `isPressed` at each paint, so a change of it has to be followed by
 * an update of that row's area.
 */
#include "app/widgets/ItemList.h"

#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "runtime/Log.h"
#include "runtime/text/TextBound.h"
#include "runtime/text/WrappedText.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QScroller>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kestrin::app {
namespace {

using theme::dp;

constexpr int DETAIL_ROLE = Qt::UserRole;
constexpr int ICON_ROLE = Qt::UserRole + 1;
constexpr int PADDING = 12;
constexpr int LOWEST_ROW = 52;
// A bitmap is inserted at the default cost of 1, so this is the number of rows kept before the
// least recently used one goes.
constexpr int CACHED_ROWS = 24;
/// A row shows the beginning of a longer text, so that it stays short enough to be tapped and scrolled past.
constexpr TextBound ROW_TEXT{.codePoints = 500, .lines = 5};

// Bitmaps are cached under the row's number, not its content, so a change to what a number stands
// for must clear them.
class RowPainter : public QStyledItemDelegate {
public:
    RowPainter(ItemList& list, int iconSide) : QStyledItemDelegate(&list), _list(list), _iconSide(iconSide)
    {
        connect(list.model(), &QAbstractItemModel::modelReset, this, [this] { _cache.clear(); });
        // The row that was last gains its divider.
        connect(list.model(), &QAbstractItemModel::rowsInserted, this, [this] { _cache.clear(); });
        // An item reports a change for its own row alone, so the first index of the range is
        // enough.
        connect(list.model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& index) { _cache.remove(index.row()); });
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int width = _list.viewport()->width();
        const int texts = heightOf(index, Qt::DisplayRole, width) + heightOf(index, DETAIL_ROLE, width);
        // The tallest need wins. With `dp` as 1, texts of 40 need 64, an icon of 45 needs 61 and
        // the minimum is 52, so the row is 64 high.
        return {width, std::max({dp(LOWEST_ROW), texts + dp(2 * PADDING), _iconSide + dp(PADDING + 4)})};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const double ratio = _list.devicePixelRatio();
        const QSize size = option.rect.size();
        // The tinted picture stays out of the cache, so the white one is still there when the
        // press ends.
        if (_list.isPressed(index)) {
            painter->drawImage(option.rect.topLeft(), render(index, size, ratio, theme::TINT));
            return;
        }
        // The cached size is in device pixels: a row of 200 by 60 at ratio 2 has a bitmap of 400
        // by 120. A new width or screen ratio therefore renders the row again.
        if (const QImage* cached = _cache.object(index.row()); !cached || cached->size() != size * ratio) {
            // The cache takes ownership of the released pointer and deletes the bitmap that it
            // replaces.
            _cache.insert(index.row(),
                          std::make_unique<QImage>(render(index, size, ratio, theme::CARD)).release());
        }
        painter->drawImage(option.rect.topLeft(), *_cache.object(index.row()));
    }

private:
    static QFont fontOf(int role) { return theme::font(role == DETAIL_ROLE ? 13 : 16); }

    QRect textArea(int rowWidth) const
    {
        // With `dp` as 1, an icon of 40 and a row of 360, the text starts at 64 and is 260 wide.
        // The 36 left at the end hold the arrow. The lower bound of 1 keeps the width positive in
        // a very narrow list.
        const int left = _iconSide > 0 ? dp(2 * PADDING) + _iconSide : dp(PADDING + 4);
        return {left, 0, std::max(1, rowWidth - left - dp(3 * PADDING)), 0};
    }

    int heightOf(const QModelIndex& index, int role, int rowWidth) const
    {
        const QString text = index.data(role).toString();
        // An empty text takes no room, not even the gap of 2, so a row without a detail centres
        // its text alone.
        return text.isEmpty() ? 0
                              : WrappedText(text, fontOf(role), textArea(rowWidth).width(), 0)
                                        .boundingRect(textArea(rowWidth))
                                        .height() +
                                    dp(2);
    }

    QImage render(const QModelIndex& index, QSize size, double ratio, QRgb background) const
    {
        QImage image(size * ratio, QImage::Format_RGB32);
        // Set before the painter starts, so that the drawing below is in the same logical pixels
        // as the row's size.
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(background));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

        const auto drawCentered = [&](const QImage& picture, double centerX, int side) {
            // Keeps the picture's proportions: 80 by 40 in a box of 40 becomes 40 by 20.
            QRectF box({}, QSizeF(picture.size()).scaled(side, side, Qt::KeepAspectRatio));
            box.moveCenter({centerX, size.height() / 2.0});
            painter.drawImage(box.toRect(), picture);
        };
        drawCentered(index.data(ICON_ROLE).value<QImage>(), dp(PADDING) + _iconSide / 2.0, _iconSide);
        drawCentered(_decorator, size.width() - dp(1.5 * PADDING), dp(20));

        QRect area = textArea(size.width());
        // Centres both texts as one block: in a row of 64, heights of 24 and 20 start at 10.
        area.moveTop((size.height() - heightOf(index, Qt::DisplayRole, size.width()) -
                      heightOf(index, DETAIL_ROLE, size.width())) /
                     2);
        for (const int role : {int(Qt::DisplayRole), DETAIL_ROLE}) {
            area.setHeight(heightOf(index, role, size.width()));
            painter.setPen(QColor(role == DETAIL_ROLE ? theme::MUTED_TEXT : theme::TEXT));
            // A painter on a picture takes the text's direction for its own.
            WrappedText(index.data(role).toString(), fontOf(role), area.width(), Qt::AlignVCenter,
                        Qt::LayoutDirectionAuto)
                .draw(painter, area);
            area.translate(0, area.height());
        }
        // The list's own edge closes the last row.
        if (index.row() + 1 < index.model()->rowCount()) {
            // The width reaches past the bitmap and is clipped there, so the divider runs from the
            // text's start to the row's end.
            painter.fillRect(area.left(), size.height() - 1, size.width(), 1, QColor(theme::DIVIDER));
        }
        // The painter has to let go of the image before it is handed out.
        painter.end();
        return image;
    }

    const ItemList& _list;
    int _iconSide;
    QImage _decorator = loadAsset("assets/45/arrow_next.png");
    mutable QCache<int, QImage> _cache{CACHED_ROWS};
};

} // namespace

ItemList::ItemList(const QString& name, int iconSide, std::function<void(int)> onTap)
{
    setObjectName(name);
    setItemDelegate(new RowPainter(*this, iconSide));
    setVerticalScrollMode(ScrollPerPixel);
    setResizeMode(Adjust);
    setWordWrap(true);
    setAutoScroll(false);
    setFocusPolicy(Qt::NoFocus);
    enableTouchScrolling(*this);
    connect(this, &QAbstractItemView::clicked, [this, onTap = std::move(onTap)](const QModelIndex& index) {
        clearSelection();
        runGuarded([&] { onTap(index.row()); });
    });
}

void ItemList::addRow(const ListRow& row)
{
    auto* item = new QListWidgetItem(boundedText(row.text, ROW_TEXT));
    // The item is filled before it joins the list, so the insertion is the one change that the
    // delegate hears of.
    item->setData(DETAIL_ROLE, boundedText(row.detail, ROW_TEXT));
    item->setData(ICON_ROLE, row.icon);
    addItem(item);
    fitHeight();
}

void ItemList::setRowIcon(int index, const QImage& icon)
{
    // An index without a row is ignored. For a row, `setData` signals the change that drops its
    // old bitmap.
    if (QListWidgetItem* row = item(index)) {
        row->setData(ICON_ROLE, icon);
    }
}

void ItemList::showAllRows()
{
    _showsAllRows = true;
    // Without the gesture on its viewport, the list leaves a drag to the column around it.
    QScroller::ungrabGesture(viewport());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitHeight();
}

void ItemList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // The texts wrap, so a new width changes the rows' heights. They are laid out again before
    // `fitHeight` adds them up.
    doItemsLayout();
    fitHeight();
}

bool ItemList::isPressed(const QModelIndex& index) const
{
    return _pressedRow.isValid() && _pressedRow == index;
}

void ItemList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    endPress();
    // A press beside the rows gives an invalid index, which tints nothing.
    _pressedRow = indexAt(event->position().toPoint());
    viewport()->update(visualRect(_pressedRow));
}

void ItemList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    // Once the pointer has left the row the press is forgotten, so coming back does not tint it
    // again.
    if (_pressedRow != indexAt(event->position().toPoint())) {
        endPress();
    }
}

void ItemList::mouseReleaseEvent(QMouseEvent* event)
{
    // A scroller that takes over a press ends it with a release far off the list, and swallows the real one.
    endPress();
    // The base class emits `clicked` from here, so the tint is ended before the row's action runs.
    QListWidget::mouseReleaseEvent(event);
}

bool ItemList::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    // A hidden list hears no release, and a window that takes over keeps it.
    case QEvent::TouchCancel:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        endPress();
        break;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void ItemList::endPress()
{
    if (_pressedRow.isValid()) {
        // The area is looked up while the index is still known. The repaint comes later and finds
        // the row untinted.
        viewport()->update(visualRect(_pressedRow));
    }
    _pressedRow = QPersistentModelIndex();
}

void ItemList::fitHeight()
{
    if (_showsAllRows) {
        int height = 0;
        for (int index = 0; index < count(); ++index) {
            // Rows of 52, 52 and 70 make a list of 174, and an empty list has no height.
            height += sizeHintForRow(index);
        }
        setFixedHeight(height);
    }
}

} // namespace kestrin::app
