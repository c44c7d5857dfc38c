/*
 * Checks when NVL gives back its second argument: for a null, held directly or behind a reference,
 * and for nothing else tried here. Values that look empty, such as "", 0 and false, must come back
 * unchanged.
 */
#include "shell/text/nvl.hpp"

#include <gtest/gtest.h>

using namespace shell;
using db::Variant;
using db::VariantKind;

namespace {

TEST(NVL, NullTakesTheSubstitute)
{
    const Variant result = NVL(Variant::null(), Variant(0));
    // The substitute keeps its own kind; the null does not turn it into something else.
    EXPECT_EQ(result.kind(), VariantKind::Integer);
    EXPECT_EQ(result.toInt(), 0);
}

TEST(NVL, ReferenceToNullTakesTheSubstitute)
{
    Variant null = Variant::null();
    EXPECT_EQ(NVL(Variant::byRef(null), Variant("x")).toString(), "x");
}

struct KeptCase {
    const char* name;
    Variant value;
};

void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << c.name;
}


class NvlKeepsValue : public testing::TestWithParam<KeptCase> {};

// An empty text is a value here, not a null, although the database stores it as null.
TEST_P(NvlKeepsValue, KeepsKindAndValue)
{
    const Variant& value = GetParam().value;
    const Variant result = NVL(value, Variant(0));
    // The kind is compared too, because a kept 0.0 and the substitute 0 could pass as equal by
    // value.
    EXPECT_EQ(result.kind(), value.kind());
    EXPECT_TRUE(result == value);
}

INSTANTIATE_TEST_SUITE_P(Cases, NvlKeepsValue, testing::Values(
    KeptCase{"EmptyText", Variant("")},
    KeptCase{"Empty", Variant()},
    KeptCase{"Zero", Variant(0.0)},
    KeptCase{"False", Variant(false)},
    KeptCase{"Text", Variant("0150")},
    KeptCase{"Currency", Variant(db::Currency::parse("12,50"))}),
    [](const auto& info) { return std::string(info.param.name); });

}
