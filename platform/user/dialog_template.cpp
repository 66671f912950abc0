// Reading dialog templates of the resource script into plain records: the statement kinds of
// the script (LTEXT, PUSHBUTTON, EDITTEXT ...) become classes and default styles, and the style
// names their values.
#include "platform/user/dialog_template.h"

#include <string_view>

#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/platform_resources.h"
#include "platform/user/window.h"

namespace {

// StyleValue compares name byte for byte, so a style spelled in lower case in the script counts as
// unknown.
struct Name {
  std::string_view name;
  DWORD value;
};

// Some of these styles are zero in Win32, WS_OVERLAPPED, SS_LEFT, BS_PUSHBUTTON and ES_LEFT among
// them. They add no bits but still need an entry, because a name not found here makes StyleValue
// fail and the whole template with it.
constexpr Name kStyleNames[] = {
    {"WS_OVERLAPPED", WS_OVERLAPPED},
    {"WS_POPUP", WS_POPUP},
    {"WS_CHILD", WS_CHILD},
    {"WS_MINIMIZE", WS_MINIMIZE},
    {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
    {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
    {"WS_MAXIMIZE", WS_MAXIMIZE},
    {"WS_CAPTION", WS_CAPTION},
    {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL},
    {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME},
    {"WS_GROUP", WS_GROUP},
    {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW},
    {"WS_POPUPWINDOW", WS_POPUPWINDOW},
    {"DS_ABSALIGN", DS_ABSALIGN},
    {"DS_SYSMODAL", DS_SYSMODAL},
    {"DS_LOCALEDIT", DS_LOCALEDIT},
    {"DS_SETFONT", DS_SETFONT},
    {"DS_MODALFRAME", DS_MODALFRAME},
    {"DS_NOIDLEMSG", DS_NOIDLEMSG},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON},
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_RADIOBUTTON", BS_RADIOBUTTON},
    {"BS_GROUPBOX", BS_GROUPBOX},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_OWNERDRAW", BS_OWNERDRAW},
    {"BS_LEFTTEXT", BS_LEFTTEXT},
    {"SS_LEFT", SS_LEFT},
    {"SS_CENTER", SS_CENTER},
    {"SS_RIGHT", SS_RIGHT},
    {"SS_ICON", SS_ICON},
    {"SS_BLACKRECT", SS_BLACKRECT},
    {"SS_GRAYRECT", SS_GRAYRECT},
    {"SS_WHITERECT", SS_WHITERECT},
    {"SS_BLACKFRAME", SS_BLACKFRAME},
    {"SS_GRAYFRAME", SS_GRAYFRAME},
    {"SS_WHITEFRAME", SS_WHITEFRAME},
    {"SS_SIMPLE", SS_SIMPLE},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
    {"SS_NOPREFIX", SS_NOPREFIX},
    {"ES_LEFT", ES_LEFT},
    {"ES_CENTER", ES_CENTER},
    {"ES_RIGHT", ES_RIGHT},
    {"ES_UPPERCASE", ES_UPPERCASE},
    {"ES_LOWERCASE", ES_LOWERCASE},
    {"ES_PASSWORD", ES_PASSWORD},
    {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
    {"ES_NOHIDESEL", ES_NOHIDESEL},
    {"ES_OEMCONVERT", ES_OEMCONVERT},
    {"LBS_NOTIFY", LBS_NOTIFY},
    {"LBS_SORT", LBS_SORT},
    {"LBS_NOREDRAW", LBS_NOREDRAW},
    {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
    {"LBS_HASSTRINGS", LBS_HASSTRINGS},
    {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
    {"LBS_STANDARD", LBS_STANDARD},
    {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_SORT", CBS_SORT},
    {"SBS_HORZ", SBS_HORZ},
    {"SBS_VERT", SBS_VERT},
};

// One statement kind of the script. A null className means that the item names its class itself,
// as CONTROL does; style is what the item starts from before its own terms are applied.
struct Statement {
  std::string_view name;
  const char* className;
  DWORD style;
};

// The classes and default styles the script's statements stand for.
constexpr Statement kStatements[] = {
    {"LTEXT", kStaticClass, SS_LEFT | WS_GROUP},
    {"CTEXT", kStaticClass, SS_CENTER | WS_GROUP},
    {"RTEXT", kStaticClass, SS_RIGHT | WS_GROUP},
    {"ICON", kStaticClass, SS_ICON},
    {"PUSHBUTTON", kButtonClass, BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", kButtonClass, BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"RADIOBUTTON", kButtonClass, BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", kButtonClass, BS_AUTORADIOBUTTON},
    {"GROUPBOX", kButtonClass, BS_GROUPBOX},
    {"EDITTEXT", kEditClass, ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"LISTBOX", kListBoxClass, LBS_NOTIFY | WS_BORDER},
    {"COMBOBOX", kComboBoxClass, CBS_DROPDOWNLIST | WS_TABSTOP},
    {"SCROLLBAR", kScrollBarClass, SBS_HORZ},
    {"CONTROL", nullptr, 0},
};

// Applies the terms from left to right on top of base, so a later term can undo an earlier one or
// a default. An empty expression gives base back unchanged.
std::optional<DWORD> StyleValue(const StyleExpression& expression, DWORD base) {
  DWORD style = base;
  for (const StyleTerm& term : expression) {
    // A term is either a plain number or a name; when it has a name, the number is replaced by the
    // table's value.
    DWORD value = static_cast<DWORD>(term.number);
    if (!term.name.empty()) {
      bool known = false;
      for (const Name& name : kStyleNames)
        if (name.name == term.name) {
          value = name.value;
          known = true;
        }
      // One unknown name fails the whole expression instead of quietly producing a control without
      // that style.
      if (!known) return std::nullopt;
    }
    // With base WS_CHILD | WS_VISIBLE, a negated WS_VISIBLE leaves WS_CHILD, and a plain WS_BORDER
    // after it gives WS_CHILD | WS_BORDER.
    style = term.negated ? (style & ~value) : (style | value);
  }
  return style;
}

}  // namespace

// All or nothing: an unknown style name or statement anywhere drops the dialog, and no partly
// filled template is returned.
std::optional<DialogTemplate> MakeDialogTemplate(const DialogResource& resource) {
  DialogTemplate dialog;
  // A style given for the dialog replaces the defaults entirely, since its base is then 0.
  // Controls differ: their terms are added to the defaults of their statement.
  const auto style = StyleValue(resource.style, resource.hasStyle ? 0 : (WS_POPUP | WS_BORDER | WS_SYSMENU));
  if (!style) return std::nullopt;
  dialog.style = *style;
  dialog.caption = resource.caption;
  // The modal frame is asked for by a DS_ bit but is also recorded as an extended style; this is
  // the one place here that sets exStyle, which otherwise stays 0.
  if (dialog.style & DS_MODALFRAME) dialog.exStyle |= WS_EX_DLGMODALFRAME;
  // The right and bottom fields take cx and cy as they are, not edges: x 10 with cx 50 stores
  // right 50, not 60.
  dialog.rect = RECT{resource.x, resource.y, resource.cx, resource.cy};
  for (const DialogItemResource& item : resource.items) {
    const Statement* statement = nullptr;
    for (const Statement& s : kStatements)
      if (s.name == item.statement) statement = &s;
    if (!statement) return std::nullopt;
    DialogItemTemplate control;
    // Only CONTROL has no class in the table; the class name written in the item is then copied as
    // it stands.
    control.className = statement->className ? statement->className : item.className;
    // Each control starts as a visible child with its statement's defaults, so the script must
    // negate a default to lose it. A PUSHBUTTON with a negated WS_TABSTOP is still a visible child
    // but no longer a tab stop.
    const auto itemStyle = StyleValue(item.style, statement->style | WS_CHILD | WS_VISIBLE);
    if (!itemStyle) return std::nullopt;
    control.style = *itemStyle;
    control.text = item.text;
    control.id = item.id;
    control.rect = RECT{item.x, item.y, item.cx, item.cy};
    // Items keep the order of the resource.
    dialog.items.push_back(std::move(control));
  }
  return dialog;
}

// The caption, texts and class names are copied into the result's own strings, so the template
// does not point into the resource.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE instance, std::string_view name) {
  const DialogResource* resource = FindResource(ResourcesOf(instance).dialogs, name);
  if (!resource) return std::nullopt;
  return MakeDialogTemplate(*resource);
}
