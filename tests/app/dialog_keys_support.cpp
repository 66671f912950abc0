/*
 * Queues keyboard steps on a ProgramDriver and compares the control that has the focus with the
 * expected one. The lambdas run later, with the script, so they hold their own copies or a shared
 * pointer.
 */
#include "tests/app/dialog_keys_support.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/user/user.h"

int FocusId() { return GetDlgCtrlID(GetFocus()); }

void ScriptTabRound(ProgramDriver& driver, const std::vector<int>& order) {
  auto seen = std::make_shared<std::vector<int>>();
  driver.Then([seen] { seen->push_back(FocusId()); });
  for (std::size_t i = 0; i < order.size(); ++i)
    driver.Press(VK_TAB).Then([seen] { seen->push_back(FocusId()); });
  for (std::size_t i = 0; i < order.size(); ++i)
    driver.PressWith(VK_SHIFT, VK_TAB).Then([seen] { seen->push_back(FocusId()); });
  driver.Expect([seen, order] {
    std::vector<int> expected = order;
    // For {a, b, c} the record reads a b c, a, then c b a: 2 * 3 + 1 = 7 entries. The order must
    // not be empty, because front() is taken.
    expected.push_back(order.front());
    for (auto k = order.rbegin(); k != order.rend(); ++k) expected.push_back(*k);
    EXPECT_EQ(*seen, expected);
  });
}

void ScriptLetters(ProgramDriver& driver, const std::vector<LetterStop>& letters) {
  for (const LetterStop& stop : letters)
    driver.PressWith(VK_MENU, static_cast<UINT>(stop.letter)).Expect([stop] {
      EXPECT_EQ(FocusId(), stop.control) << "Alt+" << stop.letter;
    });
}

void WaitForActiveCaption(ProgramDriver& driver, const std::string& caption) {
  driver.When(caption, [caption] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; });
}
