// Number fields, length units, lists filled from the string table and the owner-drawn labels,
// on a dialog of the test's own.
#include "shell/dialog_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "platform/gdi/gdi.h"
#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "resources/filters_ids.h"
#include "resources/formats_ids.h"
#include "shell/shell_state.h"
#include "tests/user/window_test_support.h"

namespace {

// These ids are repeated as plain numbers inside kScript, which is a string the constants cannot
// reach, so a change here has to be made there too.
constexpr int kField = 10;
constexpr int kLabel = 20;
constexpr int kList = 30;
constexpr int kCombo = 40;
// The label test takes a pixel of this colour as fill and expects every other pixel to have the
// window text colour, so the two must differ.
constexpr COLORREF kBackground = RGB(255, 255, 0);

constexpr const char* kScript = R"(
FieldsBox DIALOG 10, 10, 200, 100
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Felder"
BEGIN
  EDITTEXT 10, 8, 8, 80, 12
  CONTROL "", 20, "BUTTON", BS_OWNERDRAW, 8, 24, 80, 10
  LISTBOX 30, 100, 8, 90, 80
  COMBOBOX 40, 8, 40, 80, 60
END
)";

// A global because FieldsProc is a plain function with no access to the fixture. The label test
// sets it before each redraw.
LabelAlignment g_alignment = LabelAlignment::kLeft;

// Labels are drawn on a background of the test's own colour, so that the fill shows.
BOOL FieldsProc(HWND, UINT message, WPARAM, LPARAM lParam) {
  // TRUE for WM_INITDIALOG and FALSE for the other messages, which leaves those to the dialog's
  // default handling.
  if (message != WM_DRAWITEM) return message == WM_INITDIALOG;
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  SetBkColor(item->hDC, kBackground);
  DrawLabel(*item, g_alignment);
  return TRUE;
}

class DialogFieldsTest : public ::testing::Test {
 protected:
  // Builds a fresh dialog for each test, owned by a recorder window. The assertion is fatal, so a
  // test body never runs with a null dialog_. The unit lives in the program-wide settings, which
  // other tests change, hence the reset to millimetres.
  void SetUp() override {
    RegisterRecorder();
    HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const ResourceScript script = ParseResourceScript(kScript);
    dialog_ = CreateDialogFromTemplate(ProgramInstance(),
                                       *MakeDialogTemplate(*FindResource(script.dialogs, "FieldsBox")), owner,
                                       FieldsProc, 0);
    ASSERT_NE(dialog_, nullptr);
    ProgramShellSettings().SystemUnit = kUnitMillimetre;
  }

  std::string Text(int id) const { return ProgramDriver::Text(GetDlgItem(dialog_, id)); }
  void Type(const std::string& text) const { SetDlgItemText(dialog_, kField, text); }

  // This LB_GETTEXT fills a std::string whose address travels in lParam, not a character buffer.
  std::vector<std::string> ListTexts() const {
    std::vector<std::string> texts;
    for (LRESULT i = 0; i < SendDlgItemMessage(dialog_, kList, LB_GETCOUNT, 0, 0); ++i) {
      std::string text;
      SendDlgItemMessage(dialog_, kList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
      texts.push_back(text);
    }
    return texts;
  }

  ProgramDriver driver_;
  HWND dialog_ = nullptr;
};

TEST_F(DialogFieldsTest, LengthsShowInTheUnitAndReadBackInInches) {
  // Worked numbers: 11 inches are 11 x 25.4 = 279.40 mm or 11 x 72 = 792.0 pt; 100 mm read back
  // are 100 / 25.4 = 3.937... inches. The shown text has two decimals for millimetres, three for
  // inches and one for points. The value read is compared exactly, as a float.
  struct Case {
    int unit;
    const char* label;
    float inches;
    const char* shown;
    const char* size;  // of 8.5 x 11 inches
    const char* typed;
    float read;
  } cases[] = {
      {kUnitMillimetre, "mm", 1.0f, "25.40", "215.90 x 279.40 mm", "100",
       static_cast<float>(3.937007874015748)},
      {kUnitInch, "inch", 8.5f, "8.500", "8.500 x 11.000 inch", "2,25", 2.25f},
      {kUnitPoint, "pt", 2.5f, "180.0", "612.0 x 792.0 pt", "72", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Set before anything is shown or read, because ShowLength, ShowSize and ReadLength take the
    // unit from this setting and not from an argument.
    ProgramShellSettings().SystemUnit = c.unit;
    EXPECT_EQ(CurrentUnit(), c.unit);
    EXPECT_EQ(UnitLabel(), c.label);
    ShowLength(dialog_, kField, c.inches);
    EXPECT_EQ(Text(kField), c.shown);
    ShowSize(dialog_, kLabel, 8.5f, 11.0f);
    EXPECT_EQ(Text(kLabel), c.size);
    Type(c.typed);
    EXPECT_EQ(ReadLength(dialog_, kField), c.read);
  }
}

TEST_F(DialogFieldsTest, TheUnitCyclesAndAStrangeSettingCountsAsMillimetres) {
  std::vector<int> units;
  // Starting from the millimetres of SetUp, three steps come back to the start and the fourth
  // shows that the cycle goes on.
  for (int i = 0; i < 4; ++i) {
    CycleSystemUnit();
    units.push_back(ProgramShellSettings().SystemUnit);
  }
  EXPECT_EQ(units, (std::vector<int>{kUnitInch, kUnitPoint, kUnitMillimetre, kUnitInch}));
  // 7 is none of the three units. The next step of the cycle then leads to inches, as it would
  // from millimetres.
  ProgramShellSettings().SystemUnit = 7;
  EXPECT_EQ(CurrentUnit(), kUnitMillimetre);
  ShowLength(dialog_, kField, 1.0f);
  EXPECT_EQ(Text(kField), "25.40");
  CycleSystemUnit();
  EXPECT_EQ(ProgramShellSettings().SystemUnit, kUnitInch);
}

TEST_F(DialogFieldsTest, DecimalsAreReadWithAPointOrACommaAndAnythingElseIsZero) {
  // With inches no conversion takes place, so one table serves both ReadReal and ReadLength.
  ProgramShellSettings().SystemUnit = kUnitInch;
  // In the row of blanks, 20 of them use up the characters that count and the 7 is the 21st, so
  // the result is 0. In the long row of digits the first 20 are kept and the last three dropped.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1.5", 1.5},
      {"  -2", -2},
      {"+.25", 0.25},
      // A decimal comma is the point, as a German user types it; a second one ends the number.
      {"3,5", 3.5},
      {"12,5", 12.5},
      {",75", 0.75},
      {"-1,25mm", -1.25},
      {"1,5,7", 1.5},
      {"1.5,7", 1.5},
      {"2.5mm", 2.5},
      {"1e1", 10},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"inf", 0},
      {"nan", 0},
      {"1e999", 0},
      // Only the first 20 characters count.
      {"                    7", 0},
      {"12345678901234567890123", 12345678901234567890.0},
  };
  for (const Case& c : cases) {
    Type(c.text);
    EXPECT_EQ(ReadReal(dialog_, kField), c.value) << c.text;
    EXPECT_EQ(ReadLength(dialog_, kField), static_cast<float>(c.value)) << c.text;
  }
  // A length beyond single precision is held at its largest value.
  Type("1e300");
  // 1e300 still fits a double, so it is limited only on the way to float; 1e999 in the table above
  // overflows the double itself and reads as 0.
  EXPECT_EQ(ReadLength(dialog_, kField), FLT_MAX);
}

TEST_F(DialogFieldsTest, PlainNumbersAndTextsGoIntoFieldsAndComeBack) {
  ShowReal(dialog_, kField, 3.14159, "%4.2f");
  EXPECT_EQ(Text(kField), "3.14");
  ShowReal(dialog_, kField, -0.5, "%3.1f");
  EXPECT_EQ(Text(kField), "-0.5");
  // 5000000000 does not fit 32 bits, so this row fails if the value is narrowed on its way to the
  // text.
  for (const auto& [value, shown] :
       std::vector<std::pair<std::int64_t, std::string>>{{0, "0"}, {-1, "-1"}, {5000000000, "5000000000"}}) {
    ShowLong(dialog_, kField, value);
    EXPECT_EQ(Text(kField), shown);
  }
  // Reading stops at the first character that cannot continue a whole number, so "3.9" gives 3.
  // Unlike ReadReal, which turns an overflow into 0, ReadInt holds it at the nearest limit of int.
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},
      {"  -17", -17},
      {"+8x", 8},
      {"3.9", 3},
      {"abc", 0},
      {"", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"                    7", 0},
  };
  for (const Case& c : cases) {
    Type(c.text);
    EXPECT_EQ(ReadInt(dialog_, kField), c.value) << c.text;
  }
  ShowText(dialog_, kField, kUnknownText);
  EXPECT_EQ(Text(kField), "unbekannt");
}

TEST_F(DialogFieldsTest, AddTextsSendsAsManyPiecesAsTheCountAsks) {
  // A count of -1 adds all the pieces, 20 stops at the eight there are, and 0 adds none.
  struct Case {
    UINT text;
    int count;
    std::vector<std::string> added;
  } cases[] = {
      {kColourCountsText, 3, {"8", "64", "512"}},
      {kGrayCountsText, -1, {"2", "4", "8", "16", "32", "64", "128", "256"}},
      {kGrayCountsText, 20, {"2", "4", "8", "16", "32", "64", "128", "256"}},
      {kGrayCountsText, 0, {}},
      {kUnknownText, -1, {"unbekannt"}},
  };
  HWND list = GetDlgItem(dialog_, kList);
  for (const Case& c : cases) {
    // AddTexts appends to what the list holds, so each case has to start from an empty one.
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    AddTexts(list, c.text, LB_ADDSTRING, c.count);
    EXPECT_EQ(ListTexts(), c.added) << c.text << " " << c.count;
  }
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  AddText(list, kNoLabelText, LB_ADDSTRING);
  EXPECT_EQ(ListTexts(), std::vector<std::string>{"kein Label"});
  // A combo box takes the pieces through its own message.
  HWND combo = GetDlgItem(dialog_, kCombo);
  AddTexts(combo, kFormatNamesText, CB_ADDSTRING, 3);
  // Fatal, because the query below reads index 2, which exists only if all three pieces arrived.
  ASSERT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
  std::string third;
  SendMessage(combo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(&third));
  EXPECT_EQ(third, "Windows (DIB)");
}

TEST_F(DialogFieldsTest, ALabelFillsItsItemAndStandsAtTheEdgeItIsAlignedTo) {
  HWND label = GetDlgItem(dialog_, kLabel);
  RECT client;
  GetClientRect(label, &client);
  HDC dc = GetDC(label);
  const int width = TextWidth(dc, "Größe", GetStockObject(SYSTEM_FONT));
  const int height = TextHeight(dc, "Größe", GetStockObject(SYSTEM_FONT));
  ReleaseDC(label, dc);
  // Keeps the two alignments distinguishable: with the text narrower than half the label,
  // left-aligned pixels end before the middle and right-aligned ones start after it. In a label
  // 160 wide with text 50 wide they would lie below 50 and from 110 on.
  ASSERT_LT(width, client.right / 2);
  SetDlgItemText(dialog_, kLabel, "Größe");
  for (const LabelAlignment alignment : {LabelAlignment::kLeft, LabelAlignment::kRight}) {
    g_alignment = alignment;
    InvalidateRect(label, nullptr, TRUE);
    // Paints at once, so the pixels read below already show the new alignment.
    UpdateWindow(label);
    // Starting values beyond both ends: if no text pixel is found, right stays below left and the
    // ASSERT_GE after the loops reports an empty label.
    int left = client.right;
    int right = -1;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) {
        const COLORREF pixel = ProgramDriver::ClientPixel(label, x, y);
        if (pixel == kBackground) continue;
        ASSERT_EQ(pixel, GetSysColor(COLOR_WINDOWTEXT)) << x << "," << y;
        ASSERT_LT(y, height);  // top aligned
        left = std::min(left, x);
        right = std::max(right, x);
      }
    ASSERT_GE(right, left);
    if (alignment == LabelAlignment::kLeft) {
      // Up to two blank columns are allowed between the edge and the first text pixel; the
      // right-aligned case grants the same at its side.
      EXPECT_LT(left, 3);
      EXPECT_LT(right, width);
    } else {
      EXPECT_GE(right, client.right - 3);
      EXPECT_GE(left, client.right - width);
    }
  }
}

TEST_F(DialogFieldsTest, TextExtentsAreMeasuredInTheFontAskedForAndTheDCKeepsItsOwn) {
  HDC dc = GetDC(dialog_);
  // The DC holds the fixed font while text is also measured in the proportional one. GetTextExtent
  // takes no font, so its result of four fixed widths for "iiii" at the end proves that the fixed
  // font is still selected.
  SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
  TEXTMETRIC fixed{};
  GetTextMetrics(dc, &fixed);
  EXPECT_EQ(TextWidth(dc, "WWWW", GetStockObject(SYSTEM_FIXED_FONT)), 4 * fixed.tmAveCharWidth);
  EXPECT_EQ(TextHeight(dc, "X", GetStockObject(SYSTEM_FIXED_FONT)), fixed.tmHeight);
  EXPECT_GT(TextWidth(dc, "WWWW", GetStockObject(SYSTEM_FONT)),
            TextWidth(dc, "iiii", GetStockObject(SYSTEM_FONT)));
  // The extent comes packed in one value, with the width in the low word.
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "iiii")), 4 * fixed.tmAveCharWidth);
  ReleaseDC(dialog_, dc);
}

}  // namespace
