/*
 * Checks that TStatusPanels reports panel changes through its OnUpdate event, that Assign copies
 * each published panel property, and that the class info publishes the panel properties in a fixed
 * order. Notices are collected by a TUpdates helper bound to OnUpdate with TEvent::Bind.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StatusPanels.h"

namespace kestrune {
namespace {

// Records the item passed with each notice in arrival order; a null item marks a notice about the
// whole bar.
struct TUpdates {
  std::vector<TCollectionItem*> Items;
  void Updated(TCollection*, TCollectionItem* item) { Items.push_back(item); }
};

TEST(StatusPanelsTest, PanelsReportChangesAndWidthChangesTheWholeBar) {
  TStatusPanels panels;
  TUpdates updates;
  panels.OnUpdate = TEvent<TCollection*, TCollectionItem*>::Bind<&TUpdates::Updated>(&updates);
  TStatusPanel* first = panels.Add();
  TStatusPanel* second = panels.Add();
  // Clearing drops any notices sent while adding, so the expectation covers only the setters
  // below.
  updates.Items.clear();
  first->SetText("Ready");
  second->SetBevel(TStatusPanelBevel::pbRaised);
  first->SetWidth(120);
  first->SetText("Ready");  // unchanged: no notice
  // Text and bevel each name their own panel, width reports a null item, and setting the same text
  // again adds nothing: three notices in all.
  EXPECT_EQ(updates.Items, (std::vector<TCollectionItem*>{first, second, nullptr}));
  EXPECT_EQ(first->DisplayName(), "Ready");
}

TEST(StatusPanelsTest, AssignCopiesEveryProperty) {
  TStatusPanels panels;
  TStatusPanel* source = panels.Add();
  source->SetText("Line 1");
  source->SetWidth(80);
  source->SetAlignment(TAlignment::taCenter);
  source->SetBevel(TStatusPanelBevel::pbNone);
  source->SetStyle(TStatusPanelStyle::psOwnerDraw);
  TStatusPanels copy;
  copy.Assign(panels);
  ASSERT_EQ(copy.Count(), 1);
  TStatusPanel* panel = copy.Items(0);
  EXPECT_EQ(panel->Text(), "Line 1");
  EXPECT_EQ(panel->Width(), 80);
  EXPECT_EQ(panel->Alignment(), TAlignment::taCenter);
  EXPECT_EQ(panel->Bevel(), TStatusPanelBevel::pbNone);
  EXPECT_EQ(panel->Style(), TStatusPanelStyle::psOwnerDraw);
}

TEST(StatusPanelsTest, PublishedInTheFrameworkOrder) {
  const TPropertyList& properties = TStatusPanel::StaticClassInfo().Properties();
  std::vector<std::string> names;
  for (const auto& p : properties) names.push_back(p.Name());
  // The published names come out in alphabetical order.
  EXPECT_EQ(names, (std::vector<std::string>{"Alignment", "Bevel", "Style", "Text", "Width"}));
  EXPECT_EQ(EnumName(TStatusPanelBevel::pbLowered), "pbLowered");
}

}  // namespace
}  // namespace kestrune
