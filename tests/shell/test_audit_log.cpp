// GravaLogAuditoria: when it writes, what it writes, and that it never commits the caller's
// work.

#include "tests/shell/module_fixture.hpp"

#include "shell/audit_log.hpp"
#include "shell/clausula_in.hpp"

namespace shelltest {
namespace {

// Starts each test in the state in which the routine writes: the flag is on and
// ativa_log_auditoria is 0. The column reads backwards, since 0 lets the log write while 1 or null
// keeps it quiet.
class AuditLog : public SyncedTest {
protected:
    AuditLog()
    {
        shell::LogAuditoriaHabilitado = true;
        exec("update telva.config_telva set ativa_log_auditoria = 0");
    }
    // The flag is global to the process and outlives the fixture, so a test that left it on would
    // change the starting state of the next ones.
    ~AuditLog() override { shell::LogAuditoriaHabilitado = false; }

    std::string rows() { return committed("select count(*) from telva.log_telva"); }
};

TEST_F(AuditLog, WritesUserTimeFormActionAndText)
{
    shell::GravaLogAuditoria("Inventário incluído", "Insert", "F_ExportacaoEFD");

    EXPECT_EQ(committed("select usuario || '|' || form || '|' || action || '|' || observacao from telva.log_telva"),
              "POSTGRES|F_ExportacaoEFD|Insert|Inventário incluído");
    EXPECT_EQ(committed("select count(*) from telva.log_telva where data = date_trunc('second', data)"
                        " and data between localtimestamp - interval '1 minute' and localtimestamp"),
              "1");
}

struct Silence {
    const char* label;
    const char* setUp;  // SQL on the host connection
    bool enabled;
};

void PrintTo(const Silence& s, std::ostream* out)
{
    *out << s.label;
}

class AuditLogSilent : public AuditLog, public testing::WithParamInterface<Silence> {};

TEST_P(AuditLogSilent, WritesNothing)
{
    // The constructor has already switched the log on, so each case takes away one condition and
    // leaves the rest.
    exec(GetParam().setUp);
    shell::LogAuditoriaHabilitado = GetParam().enabled;

    shell::GravaLogAuditoria("texto", "Insert", "F_Teste");

    exec("reset role");
    EXPECT_EQ(rows(), "0");
}

// The grants let the role telva read the configuration, so a refused select is not what keeps that
// case silent. The last case changes nothing in the database and relies on the flag alone.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AuditLogSilent,
    testing::Values(Silence{"log off", "update telva.config_telva set ativa_log_auditoria = 1", true},
                    Silence{"log null", "update telva.config_telva set ativa_log_auditoria = null", true},
                    Silence{"no configuration row", "delete from telva.config_telva", true},
                    Silence{"schema owner",
                            "grant usage on schema telva to telva; grant select on telva.config_telva to telva;"
                            " set role telva",
                            true},
                    Silence{"no list window yet", "select 1", false}),
    [](const testing::TestParamInfo<Silence>& info) {
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(AuditLog, RowJoinsTheCallersTransaction)
{
    database1().startTransaction();
    shell::GravaClausulaIn(5, db::Variant(1));
    shell::GravaLogAuditoria("texto", "Insert", "F_Teste");
    EXPECT_EQ(rows(), "0");  // nothing committed behind the caller's back

    database1().rollback();

    EXPECT_EQ(rows(), "0");
    // The host connection reads this itself, after the rollback: a commit inside the routine would
    // have left the row of key 5 behind.
    EXPECT_EQ(scalar("select count(*) from telva.clausula_in"), "0");
}

TEST_F(AuditLog, RowCommitsWithTheCallersWork)
{
    database1().startTransaction();
    shell::GravaLogAuditoria("texto", "Insert", "F_Teste");
    database1().commit();
    EXPECT_EQ(rows(), "1");
}

// After an error PostgreSQL refuses further work in the transaction until a rollback, and a commit
// then keeps nothing. That the row of key 5 survives shows that the failed insert was undone on
// its own.
TEST_F(AuditLog, FailedInsertIsSwallowedAndLeavesTheCallersWorkIntact)
{
    database1().startTransaction();
    shell::GravaClausulaIn(5, db::Variant(1));

    // FORM holds 100 characters: the insert fails inside the routine.
    EXPECT_NO_THROW(shell::GravaLogAuditoria("texto", "Insert", std::string(101, 'F')));

    database1().commit();
    EXPECT_EQ(rows(), "0");
    EXPECT_EQ(scalar("select count(*) from telva.clausula_in where chave = 5"), "1");
}

}
}
