/*
 * Checks how a flag word in the style of the Windows MessageBox call is split into a message kind,
 * a list of buttons and a default button. Each case combines flags with "|" and compares all three
 * parts of the decoded layout.
 */
#include "platform/ui/message_box_flags.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

using ui::MessageButton;
using ui::MessageKind;

struct LayoutCase {
    const char* name;
    unsigned flags;
    MessageKind kind;
    // Compared as a sequence, so the order of the buttons counts as well as which ones there are.
    std::vector<MessageButton> buttons;
    MessageButton defaultButton;
    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

class MessageBoxLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MessageBoxLayout, DecodesIconButtonsInBoxOrderAndDefault)
{
    const LayoutCase& c = GetParam();
    // The qualified name is needed: inside this test, plain MessageBoxLayout means the fixture
    // class.
    const ui::MessageBoxLayout layout = ui::decodeMessageBox(c.flags);
    EXPECT_EQ(layout.kind, c.kind);
    EXPECT_EQ(layout.buttons, c.buttons);
    EXPECT_EQ(layout.defaultButton, c.defaultButton);
}

using B = MessageButton;
// Without an icon flag the kind is Custom. The default flag counts positions within the box: the
// second of Abort, Retry, Ignore is Retry. With Yes and No there is no third button, so
// MB_DEFBUTTON3 gives Yes, and an unknown group has only Ok, so MB_DEFBUTTON2 gives Ok.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxLayout,
    testing::Values(
        LayoutCase{"Ok", ui::MB_OK, MessageKind::Custom, {B::Ok}, B::Ok},
        LayoutCase{"OkCancelError", ui::MB_OKCANCEL | ui::MB_ICONERROR, MessageKind::Error, {B::Ok, B::Cancel}, B::Ok},
        LayoutCase{"AbortRetryIgnoreSecond", ui::MB_ABORTRETRYIGNORE | ui::MB_DEFBUTTON2, MessageKind::Custom, {B::Abort, B::Retry, B::Ignore}, B::Retry},
        LayoutCase{"YesNoCancelQuestionThird", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON3, MessageKind::Confirmation, {B::Yes, B::No, B::Cancel}, B::Cancel},
        LayoutCase{"YesNoWarning", ui::MB_YESNO | ui::MB_ICONWARNING, MessageKind::Warning, {B::Yes, B::No}, B::Yes},
        // The box's own order, not the order of the button enumeration.
        LayoutCase{"RetryCancelInformation", ui::MB_RETRYCANCEL | ui::MB_ICONINFORMATION, MessageKind::Information, {B::Retry, B::Cancel}, B::Retry},
        LayoutCase{"UnknownGroupShowsOk", 0x6 | ui::MB_DEFBUTTON2, MessageKind::Custom, {B::Ok}, B::Ok},
        LayoutCase{"DefaultBeyondLastIsFirst", ui::MB_YESNO | ui::MB_DEFBUTTON3, MessageKind::Custom, {B::Yes, B::No}, B::Yes}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
