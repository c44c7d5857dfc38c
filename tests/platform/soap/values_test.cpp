#include "platform/soap/remotable.hpp"
#include "platform/soap/xs_values.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace soap;

TEST(XsDecimal, KeepsTheExactTextAndRefusesWhatIsNoDecimal)
{
    for (const char* ok : {"0", "-12.3400", "+7", ".5", "123456789012345678901234567890.000000000001"})
        EXPECT_EQ(XsDecimal(ok).text(), ok);
    EXPECT_EQ(XsDecimal().text(), "0");
    for (const char* bad : {"", "1,5", "1e3", " 1", "1.", "-", "1.2.3"})
        EXPECT_THROW(XsDecimal{bad}, std::invalid_argument) << bad;
}

TEST(XsDateTime, KeepsItsOffsetThroughText)
{
    for (const char* text : {"2024-02-29T13:45:00", "2024-02-29T13:45:00Z", "2024-02-29T13:45:00.250-03:00",
                             "1999-12-31T23:59:59+05:30"})
        EXPECT_EQ(XsDateTime(text).text(), text);
    const XsDateTime t("2024-01-02T03:04:05-03:00");
    EXPECT_EQ(t.parts().offsetMinutes, -180);
    EXPECT_TRUE(t.parts().hasOffset);
    for (const char* bad : {"2024-02-29", "2024-13-01T00:00:00", "2024-02-29 13:45:00", "2024-02-29T13:45:00+0300",
                            "2024-02-29T25:00:00"})
        EXPECT_THROW(XsDateTime{bad}, std::invalid_argument) << bad;
}

TEST(Remotable, ObserverSeesEveryDestructionInOrder)
{
    auto a = std::make_unique<XsDecimal>("1");
    auto b = std::make_unique<SoapHeader>();
    std::vector<std::string> gone;
    setDestroyObserver([&, pa = a.get(), pb = b.get()](const Remotable* r) { gone.push_back(r == pa ? "a" : r == pb ? "b" : "?"); });
    b.reset();
    a.reset();
    setDestroyObserver({});
    EXPECT_EQ(gone, (std::vector<std::string>{"b", "a"}));
}

}
