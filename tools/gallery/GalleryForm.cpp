/*
 * Runs the gallery window on top of its stored description, looking each control up by component
 * name whenever it is used, so a part that is missing or of another class raises EComponentError.
 * On creation the form adds the skins carried as resources to the theme list, fills the list view,
 * and builds the switcher's entries from the list's stored items and the offered visual-styles
 * file. It then wires the combo and both scroll bars. Theme switching and the hue and brightness
 * shifts all go through the description's theme engine. selected_ is the switcher index last made
 * current, and both the combo handler and the zero-shift reselect read it.
 */
#include "tools/gallery/GalleryForm.h"

#include <windows.h>

#include "controls/win/ButtonClasses.h"
#include "controls/win/ExtraClasses.h"
#include "controls/win/PanelClasses.h"
#include "controls/win/TeComboBox.h"
#include "controls/win/TeEdit.h"
#include "controls/win/TeLabel.h"
#include "controls/win/TeListBox.h"
#include "controls/win/TeListView.h"
#include "controls/win/TeScrollBar.h"
#include "controls/win/TeSpinEdit.h"
#include "controls/win/TeSplitter.h"
#include "controls/win/TeStatusBar.h"
#include "controls/win/TeTabControl.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeList.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/TeMessage.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TfGallery)

namespace {

// Skins the program carries as RCDATA resources named <NAME>_SKIN.
constexpr const char* kCarriedSkins[] = {"Dusk"};

// Looks the resource up in the executable's own module; a missing name or a failed load or lock
// gives an empty vector, which callers take as "not carried". The bytes are copied out, so the
// result no longer depends on the resource handles.
std::vector<std::uint8_t> CarriedResource(const std::string& name) {
  HMODULE module = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
  const auto* bytes = static_cast<const std::uint8_t*>(loaded ? ::LockResource(loaded) : nullptr);
  if (!bytes) return {};
  return std::vector<std::uint8_t>(bytes, bytes + ::SizeofResource(module, resource));
}

template <typename T>
T& Part(const TComponent& owner, const char* name) {
  auto* part = dynamic_cast<T*>(owner.FindComponent(name));
  if (!part) throw EComponentError(std::string("The gallery's description has no ") + name);
  return *part;
}

// Widens each byte into one UTF-16 unit; the captions built here are ASCII text and digits.
std::u16string Utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

TfGallery::TfGallery(TComponent* owner) : TForm(owner) {}

void TfGallery::DescribeMethods(TMethodTable& table) { table.Add<&TfGallery::FormCreate>("FormCreate"); }

TTeThemeEngine& TfGallery::Engine() const { return Part<TTeThemeEngine>(*this, "TeThemeEngine1"); }

void TfGallery::FormCreate(TObject*) {
  // Carried skins go into the theme list first, so the names read from it below include them and
  // the switcher lists them as stored entries.
  AddCarriedSkins();
  FillListView();
  std::vector<std::string> stored;
  TTeThemeList& list = Part<TTeThemeList>(*this, "TeThemeList1");
  for (int i = 0; i < list.Themes().Count(); ++i) stored.push_back(list.Themes().Items(i)->ThemeStore());
  themes_ = GalleryThemes(stored, visualStyle_);

  auto& combo = Part<TTeComboBox>(*this, "ThemeCombo");
  combo.Items().Clear();
  for (const TGalleryTheme& theme : themes_) combo.Items().Add(theme.Name);
  // The description's engine made the stored theme current.
  selected_ = 0;
  // The index is set before OnChange is bound, so this first selection does not run
  // ThemeComboChange.
  combo.SetItemIndex(0);
  combo.OnChange = TNotifyEvent::Bind<&TfGallery::ThemeComboChange>(this);
  Part<TTeScrollBar>(*this, "HueBar").OnChange = TNotifyEvent::Bind<&TfGallery::HueBarChange>(this);
  Part<TTeScrollBar>(*this, "BrightnessBar").OnChange = TNotifyEvent::Bind<&TfGallery::BrightnessBarChange>(this);
}

void TfGallery::FillListView() {
  static constexpr const char* kRows[][2] = {
      {"Orvane", "ORV"}, {"Pelsic", "PEL"}, {"Tramby", "TRM"}, {"Quorrel", "QUO"}, {"Zendle", "ZEN"}, {"Faskin", "FAS"}};
  auto& view = Part<TTeListView>(*this, "ListView");
  for (const auto& row : kRows) {
    TListItem* item = view.Items().Add();
    item->SetCaption(row[0]);
    item->SetSubItems({row[1]});
  }
}

void TfGallery::AddCarriedSkins() {
  TTeThemeList& list = Part<TTeThemeList>(*this, "TeThemeList1");
  for (const char* skin : kCarriedSkins) {
    // "Dusk" is looked up as "DUSK_SKIN"; a skin the executable does not carry is skipped.
    std::vector<std::uint8_t> bytes = CarriedResource(UpperCase(skin) + "_SKIN");
    if (bytes.empty()) continue;
    list.Themes().Add()->SetData(skin, bytes);
  }
}

bool TfGallery::SelectTheme(const std::string& name) {
  for (std::size_t i = 0; i < themes_.size(); ++i) {
    // The first entry with that exact name wins.
    if (themes_[i].Name != name) continue;
    // selected_ and the combo are updated before the engine call, so they point at this entry even
    // when SelectGalleryTheme returns false.
    selected_ = static_cast<int>(i);
    auto& combo = Part<TTeComboBox>(*this, "ThemeCombo");
    // If setting the index fires the combo's handler, that handler finds the index equal to
    // selected_ and returns, so the theme is not selected twice.
    if (combo.ItemIndex() != selected_) combo.SetItemIndex(selected_);
    return SelectGalleryTheme(Engine(), themes_[i]);
  }
  return false;
}

void TfGallery::ThemeComboChange(TObject*) {
  const int index = Part<TTeComboBox>(*this, "ThemeCombo").ItemIndex();
  // Ignores no selection, out-of-range indices and the entry already current.
  if (index < 0 || index >= static_cast<int>(themes_.size()) || index == selected_) return;
  SelectTheme(themes_[static_cast<std::size_t>(index)].Name);
}

void TfGallery::SetHue(int value) {
  auto& bar = Part<TTeScrollBar>(*this, "HueBar");
  // If the bar's handler runs here, it calls SetHue again with the bar's position, and that nested
  // call finds the position already equal.
  if (bar.Position() != value) bar.SetPosition(value);  // its change handler applies it
  Part<TTeLabel>(*this, "HueLabel").SetCaption(Utf16("Hue: " + std::to_string(bar.Position())));
  Engine().SetDeltaHue(bar.Position());
  ReselectWithoutShift();
}

void TfGallery::SetBrightness(int value) {
  auto& bar = Part<TTeScrollBar>(*this, "BrightnessBar");
  if (bar.Position() != value) bar.SetPosition(value);
  Part<TTeLabel>(*this, "BrightnessLabel").SetCaption(Utf16("Brightness: " + std::to_string(bar.Position())));
  Engine().SetDeltaBrightness(bar.Position());
  ReselectWithoutShift();
}

void TfGallery::HueBarChange(TObject*) { SetHue(Part<TTeScrollBar>(*this, "HueBar").Position()); }

void TfGallery::BrightnessBarChange(TObject*) {
  SetBrightness(Part<TTeScrollBar>(*this, "BrightnessBar").Position());
}

void TfGallery::ReselectWithoutShift() {
  TTeThemeEngine& engine = Engine();
  // Any nonzero shift leaves the engine as it is. With brightness at 0, moving hue from 128 back
  // to 0 reselects the current entry.
  if (engine.DeltaHue() != 0 || engine.DeltaBrightness() != 0) return;
  if (selected_ >= 0 && selected_ < static_cast<int>(themes_.size()))
    SelectGalleryTheme(engine, themes_[static_cast<std::size_t>(selected_)]);
}

void RegisterGalleryClasses() {
  StartThemeEngine();
  RegisterFormSkinClasses();
  RegisterSkinFileTheme();
  RegisterMsStylesTheme();
  RegisterFlatThemes();
  RegisterButtonClasses();
  RegisterExtraClasses();
  RegisterPanelClasses();
  RegisterEditClasses();
  RegisterComboBoxClasses();
  RegisterSpinEditClasses();
  RegisterListBoxClasses();
  RegisterScrollBarClasses();
  RegisterStatusBarClasses();
  RegisterTabControlClasses();
  RegisterSplitterClasses();
  RegisterMessageClasses();
  RegisterClasses<TfGallery>();
}

}  // namespace kestrune
