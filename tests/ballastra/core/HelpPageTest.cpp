// The help page beside the sample aircraft speaks as the program does: it quotes the program's messages
// word for word, and gives each entry's default and the "Standard" values as the program has them.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/WeightSettings.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace core::test {
namespace {

// The page's text with every run of blanks and line breaks made one space, as a browser shows it.
std::string HelpPageText()
{
    const std::string bytes = profile::test::ReadBytes(BALLASTRA_EXAMPLE_DIR "/BallastraHelp.html");
    std::string text;
    for (const char c : bytes) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    return text;
}

TEST(HelpPage, QuotesTheProgramsMessages)
{
    const std::string page = HelpPageText();
    ASSERT_FALSE(page.empty());
    for (const std::string& message :
         {std::string(kMissingAircraftFile), std::string(kUpdateQuestion), std::string(kReloadQuestion),
          std::string(kOverweight), NegativeLimitText(kSeatsCaption), std::string("Unable to write to")}) {
        EXPECT_NE(page.find("&ldquo;" + message + "&rdquo;"), std::string::npos) << message;
    }
}

TEST(HelpPage, GivesTheProgramsDefaultsAndStandardValues)
{
    const std::string page = HelpPageText();
    for (const IntegerEntry& entry : {kStartScreenDelay, kSavedPassengers, kSavedFuelWeight, kMaxPassengers,
                                      kFuelCapacity, kMaxGrossWeight, kEmptyWeight}) {
        SCOPED_TRACE(entry.key);
        // The entry's row in the table of its file, and the default at its end.
        const std::size_t row = page.find("<td><code>" + std::string(entry.key) + "</code></td>");
        ASSERT_NE(row, std::string::npos);
        const std::string rest = page.substr(row, page.find("</tr>", row) - row);
        EXPECT_NE(rest.find("<td>" + std::to_string(entry.def) + "</td>"), std::string::npos) << rest;
    }
    const Limits& standard = kStandardLimits;
    EXPECT_NE(page.find("(" + std::to_string(standard.emptyWeight) + " lbs, "
                        + std::to_string(standard.maxTakeOffWeight) + " lbs, " + std::to_string(standard.seats)
                        + " seats, " + std::to_string(standard.fuelCapacity) + " lbs)"),
              std::string::npos);
}

}  // namespace
}  // namespace core::test
