#include "shell/result_messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/user/message_box.h"
#include "shell/document_state.h"

namespace {

struct ShownBox {
  std::string text;
  std::string caption;
  UINT style;
};
std::vector<ShownBox> g_shown;

int RecordingBox(HWND, std::string_view text, std::string_view caption, UINT style) {
  g_shown.push_back({std::string(text), std::string(caption), style});
  return IDOK;
}

class ResultMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    SetMessageBoxPresenter(RecordingBox);
    Document().sourceName = "C:\\CURRENT.PDF";
    Document().targetName = "C:\\OUTPUT.TIF";
  }
  void TearDown() override { SetMessageBoxPresenter(nullptr); }
};

TEST_F(ResultMessagesTest, EveryCodeShowsItsTextWithItsNames) {
  struct Case {
    ResultCode code;
    const char* text;
  } cases[] = {
      {1, "Fehler beim Öffnen der Datei\nsrc.pdf."},
      {2, "Fehler beim Anlegen der Datei\ndst.pdf."},
      {3, "Fehler beim Lesen von der Datei\nsrc.pdf."},
      {4, "Fehler beim Schreiben auf die Datei\ndst.pdf."},
      {5, "Fehler beim Schließen der Datei\nsrc.pdf."},
      {6, "Fehler beim Schließen der Datei\ndst.pdf."},
      {7, "Fehler beim Umbenennen der Datei\nsrc.pdf in\ndst.pdf."},
      {8, "Es ist zu wenig Hauptspeicher vorhanden."},
      {9, "Fehler in der Kodierung der Datei\nsrc.pdf."},
      {10, "Fehler im Format der Datei\nsrc.pdf."},
      {11, "Interner Fehler bei der Datei-Ein/Ausgabe."},
      {12, "Funktion abgebrochen!"},
      {13, "Bei dieser Einstellung der Parameter ist nichts zu tun."},
      {14, "Diese Einstellung der Parameter würde das Bild nicht ändern."},
      {15, "Diese Einstellung der Parameter würde das Bild zerstören."},
      {16,
       "Die beiden zu verarbeitenden Bilder haben ein\nunterschiedliches Bildformat (Typ, Farbtiefe oä)."},
      {17, "Die angegebenen Koordinaten liegen außerhalb der Zieldatei."},
      {18, "Es können keine Graustufenbilder bearbeitet werden."},
      {19, "Es können nur Graustufenbilder bearbeitet werden."},
      {20, "Es können keine Palettenbilder bearbeitet werden."},
      {21, "Es können nur Palettenbilder bearbeitet werden."},
      {22, "Die Palette ist zu groß.  Es sind max 256 Einträge erlaubt."},
      {23, "Bei dieser Datei handelt es sich nicht um eine PDF-Datei."},
      {24, "Der Inhalt dieser Datei ist leider ungültig."},
      {1001, "Fehler beim Öffnen der Datei\nC:\\CURRENT.PDF."},
      {1002, "Fehler beim Anlegen der Datei\nC:\\OUTPUT.TIF."},
      {1003, "Fehler beim Lesen von der Datei\nC:\\CURRENT.PDF."},
      {1004, "Fehler beim Schreiben auf die Datei\nC:\\OUTPUT.TIF."},
      {1005, "Fehler beim Schließen der Datei\nC:\\CURRENT.PDF."},
      {1006, "Fehler beim Schließen der Datei\nC:\\OUTPUT.TIF."},
      {1008, "Es ist zu wenig Hauptspeicher vorhanden."},
      {1009, "Funktion abgebrochen!"},
      {1010, "Fehler im Format der Datei\nC:\\CURRENT.PDF."},
      {1030, "Es können nur Standard-TARGA Formate erzeugt werden."},
      {1031, "Die Kompression von TARGA-Bildern ist leider nicht möglich."},
      {1032, "Das Bild enthält zu viele Farben für dieses Format."},
      {2001, "Fehler beim Öffnen der Datei\nsrc.pdf."},
      {2007, "Fehler beim Umbenennen der Datei\nsrc.pdf in\ndst.pdf."},
      {2010, "Fehler im Format der Datei\nsrc.pdf."},
      {2012, "Funktion abgebrochen!"},
      {2013, "Bei dieser Einstellung der Parameter ist nichts zu tun."},
      {2040, "Die Einträge der Matrix sind nicht korrekt."},
      {2041, "Es können nur Graustufenbilder bearbeitet werden."},
      {2042, "Es können nur Palettenbilder bearbeitet werden."},
      {2043, "Es können keine Graustufenbilder bearbeitet werden."},
      {2044, "Die Palette ist zu groß.  Es sind max 256 Einträge erlaubt."},
      {2045, "Es können keine Palettenbilder bearbeitet werden."},
      // The hundreds digit names a step and does not change the message.
      {104, "Fehler beim Schreiben auf die Datei\ndst.pdf."},
      {1105, "Fehler beim Schließen der Datei\nC:\\CURRENT.PDF."},
      {2203, "Fehler beim Lesen von der Datei\nsrc.pdf."},
      {312, "Funktion abgebrochen!"},
  };
  for (const Case& c : cases) {
    g_shown.clear();
    ShowResult(c.code, "src.pdf", "dst.pdf");
    ASSERT_EQ(g_shown.size(), 1u) << c.code;
    EXPECT_EQ(g_shown[0].text, c.text) << c.code;
    EXPECT_EQ(g_shown[0].caption, "Quillon für Windows");
    EXPECT_EQ(g_shown[0].style, MB_ICONINFORMATION | MB_OK);
  }
}

// The temporary files' codes name the folder and the buffer file, whatever the caller passes.
TEST_F(ResultMessagesTest, TemporaryFileCodesNameTheirFiles) {
  ::setenv("TMPDIR", "/var/tmp/quillon/", 1);
  ShowResult(225, "src.pdf", "dst.pdf");
  ShowResult(26, "src.pdf", "dst.pdf");
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].text,
            "Im Ordner für temporäre Dateien\n/var/tmp/quillon\nkann nicht geschrieben werden.");
  EXPECT_EQ(g_shown[1].text, "Fehler beim Schreiben auf die Datei\n.");
}

TEST_F(ResultMessagesTest, CodesWithoutAMessageShowNothing) {
  for (const ResultCode code : std::initializer_list<ResultCode>{0, 27, 99, 1007, 1011, 1029, 1033, 2009,
                                                                 2011, 2014, 2039, 2046, 3001})
    ShowResult(code, "src.pdf", "dst.pdf");
  EXPECT_TRUE(g_shown.empty());
}

TEST(ResultCodes, StepDigitIsDropped) {
  EXPECT_EQ(WithoutStep(1105), 1005);
  EXPECT_EQ(WithoutStep(2203), 2003);
  EXPECT_EQ(WithoutStep(304), 4);
  EXPECT_EQ(WithoutStep(12), 12);
}

}  // namespace
