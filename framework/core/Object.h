#pragma once
// TObject: the root of every framework class. It knows its class information
// (name, parent, factory, published properties, methods) and dispatches
// messages: each class handles its numbers in a switch and passes the rest to
// its parent class's Dispatch, which ends in DefaultHandler.
//
// Every class names itself and its parent once:
//
//   class TControl : public TComponent {
//     KESTRUNE_CLASS(TControl, TComponent)
//   public:
//     explicit TControl(TComponent* owner);
//     static void DescribeProperties(TPropertyList& list);  // optional
//     static void DescribeMethods(TMethodTable& table);      // optional
//   };
//
//   // in TControl.cpp
//   KESTRUNE_IMPLEMENT_CLASS(TControl)
#include <string>

#include "framework/core/Message.h"

namespace kestrune {

class TClassInfo;
class TPropertyList;
class TMethodTable;

// A class reference: the class information of a framework class.
using TClass = const TClassInfo*;

class TObject {
public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo& ClassInfo() const;
  TClass ClassType() const { return &ClassInfo(); }
  const std::string& ClassName() const;
  bool InheritsFrom(TClass cls) const;
  template <typename T>
  bool Is() const {
    return InheritsFrom(&T::StaticClassInfo());
  }

  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // The hooks every class may define; TObject's add nothing.
  static void DescribeProperties(TPropertyList&) {}
  static void DescribeMethods(TMethodTable&) {}
};

}  // namespace kestrune

// Declares a class's information; place it first in the class body. It
// leaves the access at public.
#define KESTRUNE_CLASS(ClassName_, ParentName_)              \
public:                                                       \
  using inherited = ParentName_;                              \
  static const ::kestrune::TClassInfo& StaticClassInfo();     \
  const ::kestrune::TClassInfo& ClassInfo() const override;   \
                                                              \
public:

// Defines the class information declared by KESTRUNE_CLASS (needs
// framework/core/ClassInfo.h). Built on first use, so nothing depends on the
// order in which files initialise their statics.
#define KESTRUNE_IMPLEMENT_CLASS(ClassName_)                                              \
  const ::kestrune::TClassInfo& ClassName_::StaticClassInfo() {                         \
    static const ::kestrune::TClassInfo info = ::kestrune::TClassInfo::Of<ClassName_>(#ClassName_); \
    return info;                                                                          \
  }                                                                                       \
  const ::kestrune::TClassInfo& ClassName_::ClassInfo() const { return StaticClassInfo(); }
