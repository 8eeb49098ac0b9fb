// What holds for every program alike, one table of the five: its End button ends it, and a
// picture of its window after a typical action goes to build/screenshots/ with something drawn
// where that action paints.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bytelab/Form1.h"
#include "charsetgrid/Form1.h"
#include "plaingrid/Form1.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "samplepage/Form1.h"
#include "support/form_driver.h"
#include "support/ink.h"
#include "support/screenshots.h"
#include "symbolgrid/Form1.h"

namespace {

// Where an action must have drawn: a surface of the window (the window itself or a picture box)
// and the part of it that holds the drawing.
struct Drawn {
  const forms::Surface* surface;
  QRect area;  // null: the whole surface
};

struct Program {
  const char* name;
  std::function<std::unique_ptr<forms::Form>()> make;
  std::function<void(forms::Form&)> act;  // a typical action, as a user takes it
  std::function<std::vector<Drawn>(forms::Form&)> drawn;
  const char* end;  // the button that ends the program
};

template <class F>
std::unique_ptr<forms::Form> Make() {
  return std::make_unique<F>();
}

void PickEntry(forms::Form& form, const char* list, const std::string& entry) {
  auto& box = form.Get<forms::ListBox>(list);
  for (int row = 0; row < box.ListCount(); ++row) {
    if (box.List(row) == entry) return test_support::ClickListEntry(form, list, row);
  }
  ADD_FAILURE() << "no entry " << entry << " in " << list;
}

const Program kPrograms[] = {
    {"bytelab", Make<bytelab::Form1>,
     [](forms::Form& form) {
       PickEntry(form, "box", "Wingdings");
       test_support::Click(form, "cmdDo(2)");
       form.Get<forms::ListBox>("box").SetListIndex(-1);
       test_support::Click(form, "cmdDo(1)");
     },
     [](forms::Form& form) {
       return std::vector<Drawn>{{&form.Get<forms::PictureBox>("pic", 1), {}},
                                 {&form.Get<forms::PictureBox>("pic", 2), {}}};
     },
     "cmdEnd"},
    {"samplepage", Make<samplepage::Form1>, [](forms::Form&) {},
     [](forms::Form& form) {
       return std::vector<Drawn>{{&form, {}}};
     },
     "cmdEnd"},
    {"charsetgrid", Make<charsetgrid::Form1>,
     [](forms::Form& form) {
       PickEntry(form, "Box", "Symbol");
       test_support::Click(form, "optY(0)");
     },
     [](forms::Form& form) {
       return std::vector<Drawn>{{&form, QRect(40, 35, 400, 350)}};
     },
     "Command1"},
    {"plaingrid", Make<plaingrid::Form1>,
     [](forms::Form& form) { PickEntry(form, "box", "Arial"); },
     [](forms::Form& form) {
       return std::vector<Drawn>{{&form, QRect(44, 35, 350, 350)}};
     },
     "Command1"},
    {"symbolgrid", Make<symbolgrid::Form1>,
     [](forms::Form& form) { test_support::Click(form, "Command1"); },
     [](forms::Form& form) {
       return std::vector<Drawn>{{&form, {}}};
     },
     "Command2"},
};

class EveryProgram : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    form = GetParam().make();
    form->Load();
    window = test_support::WindowOf(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  std::unique_ptr<forms::Form> form;
  QWidget* window = nullptr;
};

TEST_P(EveryProgram, EndEndsTheProgramAfterAnAction) {
  GetParam().act(*form);
  EXPECT_FALSE(form->Ended());
  test_support::Click(*form, GetParam().end);
  EXPECT_TRUE(form->Ended());
}

TEST_P(EveryProgram, Screenshot) {
  GetParam().act(*form);
  for (const Drawn& drawn : GetParam().drawn(*form)) {
    const QImage picture = test_support::ClientPicture(*drawn.surface);
    const QRect area = drawn.area.isNull() ? picture.rect() : drawn.area;
    EXPECT_TRUE(test_support::HasInk(picture, area, test_support::Rgb(drawn.surface->BackColor())))
        << "nothing drawn in " << area.x() << "," << area.y() << " " << area.width() << "x"
        << area.height();
  }
  const QImage shot = window->grab().toImage();
  EXPECT_GE(shot.width(), form->PixelWidth());
  EXPECT_FALSE(test_support::SaveScreenshot(shot, GetParam().name).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
