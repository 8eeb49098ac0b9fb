// Pasting into bytelab's text box on a real X display (Xvfb), where the clipboard and the
// primary selection belong to other programs: with nobody owning them (a fresh login), and
// after the program that owned them has exited. Neither may crash the program or insert
// anything; text that is on offer is pasted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bytelab/Form1.h"
#include "platform/app/application.h"
#include "platform/forms/controls.h"
#include "support/form_driver.h"

namespace {

constexpr char kOwnerMarker[] = "CODEPAGE_SELECTION_OWNER";
constexpr char kOffered[] = "BF 43";

class TextBoxPaste : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form_ = std::make_unique<bytelab::Form1>();
    form_->Load();
    box_ = test_support::FindWidget(*form_, QStringLiteral("TBox(1)"));
    ASSERT_NE(box_, nullptr);
    Box().SetText("");
  }

  forms::TextBox& Box() { return form_->Get<forms::TextBox>("TBox", 1); }

  std::string CtrlV() {
    box_->setFocus();
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    return Box().Text();
  }

  std::string MiddleClick() {
    auto* edit = qobject_cast<QPlainTextEdit*>(box_);
    QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    return Box().Text();
  }

  static bool OnOffer(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode) == QLatin1String(kOffered);
  }

  std::unique_ptr<bytelab::Form1> form_;
  QWidget* box_ = nullptr;
};

TEST_F(TextBoxPaste, NobodyOwnsTheClipboardOrTheSelection) {
  EXPECT_EQ(CtrlV(), "");
  EXPECT_EQ(MiddleClick(), "");
}

// Another program (this binary again) owns both, offers text, and exits.
TEST_F(TextBoxPaste, TheOwnerHasExited) {
  QProcess owner;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kOwnerMarker), QStringLiteral("1"));
  owner.setProcessEnvironment(environment);
  owner.start(QCoreApplication::applicationFilePath(), {});
  ASSERT_TRUE(owner.waitForReadyRead(20000)) << "the owner did not take the selection";
  ASSERT_TRUE(owner.readLine().startsWith("owned"));

  // This process hears of the new owner from the X server's events.
  for (int waited = 0; waited < 5000 && !OnOffer(QClipboard::Selection); waited += 50)
    QTest::qWait(50);
  EXPECT_EQ(MiddleClick(), kOffered) << "the selection's text is pasted while its owner lives";
  Box().SetText("");
  EXPECT_EQ(CtrlV(), kOffered);
  Box().SetText("");

  owner.write("exit\n");
  ASSERT_TRUE(owner.waitForFinished(10000));
  QTest::qWait(100);
  EXPECT_EQ(MiddleClick(), "");
  EXPECT_EQ(CtrlV(), "");
}

// The owner: takes the clipboard and the primary selection, says so, and exits when told.
int RunOwner(int argc, char** argv) {
  QApplication application(argc, argv);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kOffered), QClipboard::Clipboard);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kOffered), QClipboard::Selection);
  QApplication::processEvents();
  std::printf("owned\n");
  std::fflush(stdout);
  // Serve requests for the text until told to exit.
  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv(kOwnerMarker) != nullptr) return RunOwner(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  forms::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
