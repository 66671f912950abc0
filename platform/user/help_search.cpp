/*
 * Runs the modal keyword search over a help file. SearchHelp builds a sorted index and publishes
 * it through g_search, where SearchProc picks it up; the procedure fills the keyword list and
 * passes the user's choices to ShowTopics and GoTo. Rows of both list boxes are used as indices
 * into the Search vectors, so rows and vectors must keep the same order. The chosen topic's number
 * travels back as the dialog's result, with 0 for cancel.
 */
#include "platform/user/help_search.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/text.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_items.h"
#include "platform/user/focus.h"
#include "platform/user/window.h"

namespace {

// The controls of "HelpSearchBox" in platform.rc.
constexpr int kKeywordField = 1001;
constexpr int kKeywordList = 1002;
constexpr int kTopicList = 1003;
constexpr int kShowTopics = 1004;

struct Keyword {
  std::string text;
  std::vector<unsigned> topics;
};

// Lives on the stack of SearchHelp for as long as the dialog runs; file is borrowed from the
// caller.
struct Search {
  const HelpFile* file = nullptr;
  std::vector<Keyword> keywords;  // in the order of the list
  std::vector<unsigned> shown;    // the topics of the topic list, in its order
};

// Set only while a search dialog runs; SearchProc dereferences it on every message.
Search* g_search = nullptr;

// Every keyword and title once (letter case aside), sorted as the list shows them.
std::vector<Keyword> KeywordsOf(const HelpFile& file) {
  std::vector<Keyword> keywords;
  // The first spelling met is the one shown. A topic 11500 titled "PDF" with the keyword "pdf"
  // gives one entry that lists 11500 once.
  const auto add = [&keywords](const std::string& text, unsigned topic) {
    for (Keyword& k : keywords)
      if (lstrcmpi(k.text, text) == 0) {
        if (std::find(k.topics.begin(), k.topics.end(), topic) == k.topics.end()) k.topics.push_back(topic);
        return;
      }
    keywords.push_back({text, {topic}});
  };
  for (const HelpTopic& topic : file.topics) {
    add(topic.title, topic.number);
    for (const std::string& keyword : topic.keywords) add(keyword, topic.number);
  }
  std::stable_sort(keywords.begin(), keywords.end(),
                   [](const Keyword& a, const Keyword& b) { return lstrcmpi(a.text, b.text) < 0; });
  return keywords;
}

// Negative when nothing is selected, since LB_ERR is -1; callers test for that before indexing.
int Selected(HWND dialog, int list) {
  return static_cast<int>(SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0));
}

// The topics of the keyword chosen go into the topic list, the first of them chosen.
void ShowTopics(HWND dialog, Search& search) {
  // The list and its vector are emptied together, before the selection is looked at, so without a
  // keyword both end up empty.
  SendDlgItemMessage(dialog, kTopicList, LB_RESETCONTENT, 0, 0);
  search.shown.clear();
  const int keyword = Selected(dialog, kKeywordList);
  if (keyword < 0) return;
  for (unsigned number : search.keywords[static_cast<std::size_t>(keyword)].topics) {
    const HelpTopic* topic = search.file->Find(number);
    // Skipped before either the vector or the list grows, which keeps their positions matched.
    if (!topic) continue;
    search.shown.push_back(number);
    SendDlgItemMessage(dialog, kTopicList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(topic->title.c_str()));
  }
  SendDlgItemMessage(dialog, kTopicList, LB_SETCURSEL, 0, 0);
}

// "Gehe zu" with a topic chosen ends with it; before any topic is listed it lists them first, so
// that Enter after a keyword shows its topics and a second Enter goes.
void GoTo(HWND dialog, Search& search) {
  const int topic = Selected(dialog, kTopicList);
  if (topic >= 0 && topic < static_cast<int>(search.shown.size())) {
    EndDialog(dialog, static_cast<int>(search.shown[static_cast<std::size_t>(topic)]));
    return;
  }
  ShowTopics(dialog, search);
  // With no keyword selected nothing was listed, and the focus stays where it is.
  if (!search.shown.empty()) SetFocus(GetDlgItem(dialog, kTopicList));
}

BOOL SearchProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Search& search = *g_search;
  switch (message) {
    case WM_INITDIALOG:
      // Added in index order, so that row n is search.keywords[n], as ShowTopics expects.
      for (const Keyword& keyword : search.keywords)
        SendDlgItemMessage(dialog, kKeywordList, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(keyword.text.c_str()));
      SendDlgItemMessage(dialog, kKeywordList, LB_SETCURSEL, 0, 0);
      return TRUE;
    case WM_COMMAND: {
      // The control's number comes in wParam and the notification code in the high word of lParam.
      const auto code = HIWORD(static_cast<std::uintptr_t>(lParam));
      switch (wParam) {
        case kKeywordField:
          if (code == EN_CHANGE) {
            std::string typed;
            GetDlgItemText(dialog, kKeywordField, typed, 256);
            // Starting from -1 searches from the first row for an entry that begins with the typed
            // text. Without a match the selection stays. Only the keyword selection moves; the
            // topic list keeps its content until ShowTopics runs.
            const LRESULT found =
                SendDlgItemMessage(dialog, kKeywordList, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(typed.c_str()));
            if (found != LB_ERR)
              SendDlgItemMessage(dialog, kKeywordList, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
          }
          return TRUE;
        case kKeywordList:
          if (code == LBN_DBLCLK) ShowTopics(dialog, search);
          return TRUE;
        case kTopicList:
          if (code == LBN_DBLCLK) GoTo(dialog, search);
          return TRUE;
        case kShowTopics:
          ShowTopics(dialog, search);
          return TRUE;
        case IDOK:
          GoTo(dialog, search);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    }
    default:
      return FALSE;
  }
}

}  // namespace

unsigned SearchHelp(HWND owner, const HelpFile& file) {
  Search search{&file, KeywordsOf(file), {}};
  // The previous pointer is put back after the dialog ends, so a search opened while another is
  // running does not leave the outer one without its data.
  Search* outer = std::exchange(g_search, &search);
  const int chosen = DialogBox(nullptr, "HelpSearchBox", owner, SearchProc);
  g_search = outer;
  // Zero from cancelling and a negative result from a dialog that could not be shown both come out
  // as 0, no topic.
  return chosen > 0 ? static_cast<unsigned>(chosen) : 0;
}
