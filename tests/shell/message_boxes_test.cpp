#include "shell/message_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/document_ids.h"
#include "resources/shell_ids.h"

namespace {

std::string g_text;
UINT g_style = 0;
int g_answer = IDNO;

int AnsweringBox(HWND, std::string_view text, std::string_view, UINT style) {
  g_text = std::string(text);
  g_style = style;
  return g_answer;
}

TEST(MessageBoxes, HelpersFormatTheirTextAndChooseTheirButtons) {
  SetMessageBoxPresenter(AnsweringBox);
  ShowMessage(nullptr, kOpenFailedText, "C:\\A.PDF");
  EXPECT_EQ(g_text, "Fehler beim Öffnen der Datei\nC:\\A.PDF.");
  EXPECT_EQ(g_style, MB_ICONINFORMATION | MB_OK);

  g_answer = IDNO;
  EXPECT_EQ(AskYesNo(nullptr, kOverwriteText), IDNO);
  EXPECT_EQ(g_text, "Die Ausgabedatei existiert schon. Überschreiben?");
  EXPECT_EQ(g_style, MB_ICONQUESTION | MB_YESNO);

  g_answer = IDCANCEL;
  EXPECT_EQ(AskYesNoCancel(nullptr, kStepText, 3), IDCANCEL);
  EXPECT_EQ(g_text, " (Schritt 3)");
  EXPECT_EQ(g_style, MB_ICONQUESTION | MB_YESNOCANCEL);
  SetMessageBoxPresenter(nullptr);
}

TEST(MessageBoxes, TheHeadlessBoxAnswersWithTheDefaultButton) {
  struct Case {
    UINT style;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.style), c.answer) << c.style;
}

}  // namespace
