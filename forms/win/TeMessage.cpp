/*
 * Keeps the message box settings component and the list that decides which instance is in force.
 * Components whose Global is set sit in a process-wide list in the order they were set.
 * MessageSettings answers the last of them, else the function-static start-up instance. Setting
 * Global, or destroying a component, first removes it from the list, so each component appears at
 * most once and a destroyed one is no longer answered. DescribeProperties exposes the sub-objects
 * as objects and the other settings with defaults equal to the field initialisers.
 */
#include "forms/win/TeMessage.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMessage)

void RegisterMessageClasses() { RegisterClasses<TTeMessage>(); }

namespace {

// The described default of BorderIcons; it equals the borderIcons_ initialiser in the header, so
// the two must change together.
constexpr TTeBorderIcons kMessageBorderIcons{TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu};

// The global components, the latest last. Never destroyed: the start-up
// instance leaves it at the program's end, whatever the order of the two.
std::vector<TTeMessage*>& Globals() {
  static auto* globals = new std::vector<TTeMessage*>;
  return *globals;
}

// Removes every entry of message; a message not in the list leaves it unchanged, so the destructor
// can call this for components that were never global.
void Forget(TTeMessage* message) {
  auto& globals = Globals();
  globals.erase(std::remove(globals.begin(), globals.end(), message), globals.end());
}

}  // namespace

TTeMessage::TTeMessage(TComponent* owner)
    : TComponent(owner),
      animation_(std::make_unique<TTeAnimation>()),
      blending_(std::make_unique<TTeBlending>()),
      shadow_(std::make_unique<TTeShadow>()),
      dragging_(std::make_unique<TTeDragging>()),
      buttonFont_(std::make_unique<TFont>()),
      messageFont_(std::make_unique<TFont>()) {}

TTeMessage::~TTeMessage() { Forget(this); }

void TTeMessage::DescribeProperties(TPropertyList& list) {
  using M = TTeMessage;
  // The static_cast picks the const overload of each accessor, since the accessors are overloaded
  // and a bare member pointer would be ambiguous.
  list.Object("Animation", static_cast<const TTeAnimation& (M::*)() const>(&M::Animation));
  list.Object("Blending", static_cast<const TTeBlending& (M::*)() const>(&M::Blending));
  list.Object("Shadow", static_cast<const TTeShadow& (M::*)() const>(&M::Shadow));
  list.Object("Dragging", static_cast<const TTeDragging& (M::*)() const>(&M::Dragging));
  list.Set("BorderIcons", &M::BorderIcons, &M::SetBorderIcons).Default(kMessageBorderIcons);
  list.Object("ButtonFont", static_cast<const TFont& (M::*)() const>(&M::ButtonFont));
  list.Object("MessageFont", static_cast<const TFont& (M::*)() const>(&M::MessageFont));
  list.Enum("Position", &M::Position, &M::SetPosition).Default(TPosition::poScreenCenter);
  list.Bool("ShowButtonGlyph", &M::ShowButtonGlyph, &M::SetShowButtonGlyph).Default(true);
  list.Bool("ShowIconImage", &M::ShowIconImage, &M::SetShowIconImage).Default(true);
  list.Bool("ShowHints", &M::ShowHints, &M::SetShowHints).Default(false);
  list.Bool("StayOnTop", &M::StayOnTop, &M::SetStayOnTop).Default(false);
  list.Bool("Global", &M::Global, &M::SetGlobal).Default(false);
}

// Forgetting before pushing moves an already global component to the end: setting Global true
// twice makes it the newest with a single entry, and setting it false only removes it.
void TTeMessage::SetGlobal(bool value) {
  global_ = value;
  Forget(this);
  if (value) Globals().push_back(this);
}

TTeMessage& GlobalMessage() {
  // Created on the first call, with no owner.
  static TTeMessage instance(nullptr);
  return instance;
}

TTeMessage& MessageSettings() {
  auto& globals = Globals();
  // E.g. with A then B made global, B answers; destroying B, or setting its Global false, makes A
  // answer; with none left, the start-up instance answers.
  return globals.empty() ? GlobalMessage() : *globals.back();
}

}  // namespace kestrune
