#include "app/ClientReport.h"

#include "data/DataCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

class ClientReportTest : public ::testing::Test {
protected:
    void SetUp() override { DataCenter::ClearStore(); }
    void TearDown() override { DataCenter::ClearStore(); }
};

TEST_F(ClientReportTest, APlayerNameReachesTheTerminalWithoutControlCharacters)
{
    // A name from the server that clears the screen and fakes a status line.
    DataCenter::MetaData().NikeName = "Mal\x1b[2J\r\nlogin: failed\x07";
    std::ostringstream out;
    PrintProfile(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("  name: Mal?[2J??login: failed?\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // One line per item of the profile, as for any other name.
    DataCenter::MetaData().NikeName = "Dee";
    std::ostringstream plain;
    PrintProfile(plain);
    const std::string plainText = plain.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(plainText.begin(), plainText.end(), '\n'));
}

} // namespace
