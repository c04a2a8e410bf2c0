/*
 * Fills a scrolling page with two cards: the school's own details, then a table of its offices
 * built row by row from employees().
 */
#include "app/views/ContactsView.h"

#include "app/content/Contacts.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"

namespace kestrin::app {
namespace {

// Each row is a layout of its own, so only the fixed width of the right label lines the columns
// up; the left label takes the rest.
void addGridRow(QVBoxLayout& grid, const QString& office, LabelLook officeLook, const QString& details,
                LabelLook detailsLook)
{
    auto* row = new QHBoxLayout;
    grid.addLayout(row);
    row->setStretchFactor(addLabel(*row, office, officeLook), 1);
    addLabel(*row, details, detailsLook)->setFixedWidth(theme::dp(164));
}

} // namespace

ContactsView::ContactsView(KestrinMobileApp& app) : View(app, "Kestrin School Contacts")
{
    QVBoxLayout& column = addScrollingColumn(contentLayout());

    QVBoxLayout& heading = addCard(column);
    heading.setSpacing(theme::dp(2));
    const School school = schoolDetails();
    addLabel(heading, school.name, LabelLook::Heading);
    addLabel(heading, school.address, LabelLook::Detail);
    addLabel(heading, school.hours, LabelLook::Detail);

    QVBoxLayout& grid = addCard(column);
    grid.parentWidget()->setObjectName("dg");
    addGridRow(grid, "Office", LabelLook::Caption, "Phone and e-mail", LabelLook::Caption);
    for (const Contact& contact : employees()) {
        // Drawn before each contact, which also parts the first from the captions and leaves none
        // after the last.
        addDivider(grid);
        addGridRow(grid, contact.office, LabelLook::Body, contact.phone + '\n' + contact.email,
                   LabelLook::Detail);
    }
}

} // namespace kestrin::app
