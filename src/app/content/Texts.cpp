// Sample content: a school replaces the words and addresses with its own.
#include "app/content/Texts.h"

#include "runtime/text/SimpleHtml.h"

#include <QStringList>

namespace kestrin::app {
namespace {

// Both the introductory sentence and the version list take this constant, so the two places on a
// screen name the same API version.
constexpr const char* API_VERSION = "7.0.7_ZV";
constexpr const char* FRAMEWORK_VERSION = "4.6.0";
constexpr const char* API_PAGE = "https://example.org/zelvan/mobile-api";
constexpr const char* FORUM_PAGE = "https://example.org/zelvan/forums";

// Shared by the main menu and the about text. It has no blank or line feed at its ends, so each
// user adds its own spacing.
constexpr const char* SHOWCASE =
    "It is provided as a showcase of just a few of the capabilities available through the Zelvan Platform.";

// The compiler joins these adjacent literals without a separator, so each piece but the last must
// end in its own blank or two words would run together.
constexpr const char* PRAYER =
    "Bless this school, and all who learn and labor here. Give us clear minds to seek the truth, brave "
    "hearts "
    "to speak it, and ready hands to help one another. When our work is hard, grant us patience; when we "
    "succeed, keep us humble; when we fail, lift us up to try again. Make our halls a home for the stranger "
    "and a shelter for the friend. And when we leave these gates, may we carry the light we found here into "
    "all the wide, waiting world. Amen.";

/// One paragraph a line.
constexpr const char* DRESS_CODE = R"(GIRLS
Skirts are navy or school plaid and reach the top of the knee.
Slacks and walking shorts are navy or khaki.
Blouses are white or light blue and have a collar.
Polo shirts are white or brick red and carry the school crest.
Tights and socks are plain white, navy or gray.
Jewelry is small enough to be safe in labs and at sports.
Makeup, if worn, is light and natural.
Hair bands and ribbons are in the school colors.
BOYS
Trousers and walking shorts are navy or khaki.
A plain brown or black belt is worn with belt loops.
Shirts are white or light blue and are tucked in.
Polo shirts are white or brick red and carry the school crest.
Socks are plain and cover the ankle.
Hair is neat and kept out of the eyes.
ALL STUDENTS
•Clothes are clean, mended and the right size.
•The uniform is worn from arrival until the last bell.
•Sweaters and fleeces are navy or gray.
•Coats stay in lockers during lessons.
•Shoes are closed at the toe and the heel.
•Sneakers are plain and laced.
•Hats and hoods come off indoors.
•Religious dress is always welcome.
•Undershirts are plain white.
•Sports kit is worn for sports only.
•Every item is marked with its owner's name.
•The Front Office lends spare items and decides doubtful cases.
FREE DRESS
•Free dress days are announced a week ahead.
•Jeans are welcome if they have no holes.
•Shorts and skirts keep their uniform length.
•Tops cover the shoulders and the waist.
•Words and pictures on clothes are kind to everyone.
•Pajamas and slippers stay at home.
•Closed shoes are still needed in labs and workshops.
FORMAL DRESS
Formal dress is worn for special chapel services, ceremonies and whenever students represent the school.
Boys
•Navy blazer with the school crest
•White long-sleeved shirt
•School tie
•Khaki trousers with a belt
•Dark socks and polished shoes
Girls
•Navy blazer with the school crest
•White long-sleeved blouse
•School tie or scarf
•Plaid skirt or khaki slacks
•Navy tights or knee socks
•Flat polished shoes)";

// Wraps plain text in a font element. The text is escaped, so characters such as < show as
// themselves. It is appended after arg() has run, so a %1 inside the text stays as it is.
QString plain(const QString& text, int size)
{
    return QString("<font color='#000000' size='%1'>").arg(size) + escapeHtml(text) + "</font>";
}

// Unlike the function above, this escapes nothing: label and address must already be valid as
// markup. The link is two sizes larger than its surroundings, so a base size of 14 gives 16.
QString link(const QString& label, const QString& address, int baseSize)
{
    // The size is filled in first. Address and label then go in together through one arg() call,
    // so a percent sign followed by a digit in the address is not mistaken for the label's place.
    return QString("<font color='#037ECC' size='%1'><b><a href='%2'>%3</a></b></font>")
        .arg(baseSize + 2)
        .arg(address, label);
}

// Builds three runs side by side: the sentence, the link and the full stop. The blank after
// "described" belongs to the first run and keeps the link off the word.
QString apiSentence(const QString& opening, int size)
{
    return plain(opening + " version " + API_VERSION + " of the Zelvan mobile map API, described ", size) +
           link("here", API_PAGE, size) + plain(".", size);
}

// Returned as a list so that the caller picks the separator: the main menu joins the lines with
// commas, the about text with line feeds.
QStringList versions(const QString& appVersion)
{
    return {appVersion, QString("ZV Mobile API version: ") + API_VERSION,
            QString("UI framework version: ") + FRAMEWORK_VERSION};
}

} // namespace

QString motto()
{
    return "Your school in your pocket";
}

QString mainMenuText(int baseSize)
{
    return apiSentence("Built by Kestrin's engineers on", baseSize) +
           plain(QString(" ") + SHOWCASE + '\n', baseSize) +
           plain(versions("Kestrin Mobile App version: 1.0.0").join(", "), baseSize - 4);
}

QString aboutText(int baseSize)
{
    const QStringList paragraphs{
        apiSentence("This application was built using", baseSize),
        plain(SHOWCASE, baseSize),
        plain("The full source code for this application is available for download to help you get started "
              "building your own mobile applications.",
              baseSize),
        plain("We are continually improving our API and look forward to your feedback in our ", baseSize) +
            link("forums", FORUM_PAGE, baseSize) + plain(".", baseSize),
        plain(versions("App version: 1.2.0").join('\n'), baseSize - 4),
    };
    // The separator is itself a run at the base size, so the blank lines between paragraphs have a
    // defined font size. It goes between paragraphs only, not after the version lines.
    return paragraphs.join(plain("\n\n", baseSize));
}

QString songText(int baseSize)
{
    // A base size of 14 gives 24 here. Two line feeds follow the last word.
    return plain(QString(PRAYER) + "\n\n", baseSize + 10);
}

QString dressCodeText(int baseSize)
{
    // The raw string ends right after its last word, so the closing line feed is added here.
    return plain(QString(DRESS_CODE) + '\n', baseSize);
}

} // namespace kestrin::app
