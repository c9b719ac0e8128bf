/*
 * Checks the table reader from a single line up to whole tables: splitting cells, finding rows,
 * converting cells by type, and the choice between the packaged file and its copy in the profile.
 * The table tests go through CDataManager, with the small tables of the fixture.
 */
#include "data/DataTest.h"
#include "data/tables/PackFile.h"
#include "support/Require.h"

namespace melorune {
namespace {

using namespace std::string_view_literals;
using ::testing::ElementsAre;
using CSVFileTest = DataTest;

TEST_F(CSVFileTest, ParsesTheDialect) {
    // Comma and semicolon both separate, except inside quotes, and a separator at the end adds no
    // cell. An unclosed quote runs to the end of the line. The sv suffix keeps the zero byte and
    // what follows it in the input.
    const std::vector<std::pair<std::string_view, CSVFile::Cells>> cases{
        {R"(7,"a,b""c")", {"7", "a,b\"c"}},
        {"1;2,3", {"1", "2", "3"}},
        {"x,,y", {"x", "", "y"}},
        {"x,y,", {"x", "y"}},
        {",", {""}},
        {"", {}},
        {R"(a"b;c"d, e)", {"ab;cd", " e"}},
        {R"("",a,"never; closed)", {"", "a", "never; closed"}},
        {"a,\0b"sv, {"a", " "}},
    };
    for (const auto& [line, cells] : cases) {
        EXPECT_EQ(CSVFile::RowParse(line), cells) << line;
    }
}

TEST_F(CSVFileTest, FindsTheFirstDataRowWithTheExactKey) {
    CSVFile table;
    table.parse("k,v\r\n07,a\r\n7,b\r\n7,a\r\n,a\r\n");
    // The header is row 0, and the line end after the last row opens an empty sixth row.
    EXPECT_EQ(table.rows().size(), 6u);
    EXPECT_EQ(table.CSVFindRow("k", "7"), 2);
    EXPECT_EQ(table.CSVFindRow("k", ""), 4);
    EXPECT_EQ(table.CSVFindRow("k", "k"), CSVFile::kNotFound);
    EXPECT_EQ(table.CSVFindRow("K", "7"), CSVFile::kNotFound);
    EXPECT_EQ(table.CSVGetRows("v", "a").size(), 3u);
    // Row 4 is among the results although its key cell is empty.
    EXPECT_THAT(table.CSVFindRows("k", "7", "v", "a"), ElementsAre(3, 4));
}

TEST_F(CSVFileTest, CellsConvertByTheirColumnsType) {
    CAnimation_Data table;
    // Numbers are read as far as they go, so " 12abc" is 12 and "abc" is 0. Colours are
    // hexadecimal, with or without 0x. A missing column or cell gives 0 or an empty text.
    table.parse("Id,Level,Time,Length,ColorR,ColorG,Name\n1, 12abc,1.05,abc,ff,0x1A");
    const CAnimation_Row& row = required(table.findAnimation("1"), "row 1");
    EXPECT_EQ(table.findAnimation("2"), nullptr);
    EXPECT_EQ(row.getLevel(), 12);
    EXPECT_EQ(row.getTime(), 1.05f);
    EXPECT_EQ(row.getLength(), 0);
    EXPECT_THAT((std::array{row.getColorR(), row.getColorG(), row.getColorB()}), ElementsAre(255, 26, 0));
    EXPECT_EQ(row.getName(), "");
}

TEST_F(CSVFileTest, ThePackageIsReadEvenWhenTheCopyCannotBeWritten) {
    // A folder that is not empty takes the name of the copy, so no file can be written there.
    std::filesystem::create_directories(profile() / "level.csv" / "in the way");
    EXPECT_NE(CDataManager::instance().GetDBRow<CLevel_Row>(3), nullptr);
}

TEST_F(CSVFileTest, TheCopyStandsInForAnEmptyPackageFile) {
    CDataManager& data = CDataManager::instance();
    // Loading leaves the copy in the profile, and unloading forces the next access to read the
    // files again.
    data.GetData(eDataBase::Level);
    data.UnloadData(eDataBase::Level);
    writeAsset("res/DB/level.csv", "");
    EXPECT_NE(data.GetDBRow<CLevel_Row>(3), nullptr);
}

TEST_F(CSVFileTest, MissingTablesFindNothing) {
    CDataManager& data = CDataManager::instance();
    EXPECT_FALSE(data.LoadData(eDataBase::Gold, "gold.csv"));
    EXPECT_EQ(data.GetDBRow<CGold_Row>(1), nullptr);
    // The number 10 has no table behind it, and the lookup must cope with that.
    EXPECT_EQ(data.GetDBRow(static_cast<eDataBase>(10), "1"), nullptr);
}

TEST_F(CSVFileTest, APackedTableIsAReversedZlibStream) {
    const std::string path = profile() / "packed";
    // The suffix sv is needed, because a plain literal would end at its first zero byte.
    writePackFile(path, "\x62\x00\x62\x00\x00\x04\x4b\x9c\x78"sv);
    EXPECT_EQ(readPackFile(path), "a");
    EXPECT_EQ(readPackFile("res/DB/level.csv"), std::nullopt);
}

} // namespace
} // namespace melorune
