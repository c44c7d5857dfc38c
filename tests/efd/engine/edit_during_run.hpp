#pragma once

// Another user who edits the period while a writer runs. A session of its own makes the
// changes in one transaction that also holds a table locked against every reader, so that
// the first statement of the run to read that table (on the run's connection or on one of its
// streams) waits for it; the session commits as soon as someone waits, and the run reads on
// with the changes committed. A run that reads one state of the database still writes the
// file of the state of its start. Header-only, for the engine's tests and every layout's.

#include "tests/efd/engine/efd_file.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace efdtest {

class EditDuringRun {
public:
    EditDuringRun(const testsupport::TestDatabase& database, const std::vector<std::string>& changes,
                  const std::string& lockedTable)
        : m_editor(database.connect()), m_watcher(database.connect())
    {
        testsupport::exec(m_editor, "BEGIN");
        for (const std::string& change : changes)
            testsupport::exec(m_editor, change);
        testsupport::exec(m_editor, "LOCK TABLE " + lockedTable + " IN ACCESS EXCLUSIVE MODE");
        m_thread = std::thread([this] { watch(); });
    }
    ~EditDuringRun()
    {
        try {
            finish();
        } catch (...) {
            // A failed run's test reports its own error.
        }
    }
    EditDuringRun(const EditDuringRun&) = delete;
    EditDuringRun& operator=(const EditDuringRun&) = delete;

    // Waits for the commit (made at once when nobody waited); the statement that waited for the
    // lock, empty when none did.
    std::string finish()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (!m_error.empty())
            throw std::runtime_error(m_error);
        return m_waiting;
    }

private:
    void watch()
    {
        try {
            const std::string waiting = "SELECT query FROM pg_stat_activity WHERE "
                                        + std::to_string(PQbackendPID(m_editor)) + " = ANY(pg_blocking_pids(pid))";
            // A run that never waits ends by itself and calls finish(); one that waits longer
            // than this was not seen.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!m_stop && m_waiting.empty() && std::chrono::steady_clock::now() < deadline) {
                m_waiting = testsupport::scalar(m_watcher, waiting);
                if (m_waiting.empty())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            testsupport::exec(m_editor, "COMMIT");
        } catch (const std::exception& error) {
            m_error = error.what();
        }
    }

    testsupport::Connection m_editor;
    testsupport::Connection m_watcher;
    std::atomic<bool> m_stop{false};
    std::string m_waiting;
    std::string m_error;
    std::thread m_thread;
};

// What the probes changed while a file was written, on the documents' own tables: invoice
// `cancelled` cancelled; invoice `changed` moved to participant `other`, its items and totals
// raised to 350,00; participant `renamed` renamed; material and product `material` renamed.
struct PeriodEdit {
    int cancelled;
    int changed;
    int other;
    int renamed;
    std::string material;
};

inline std::vector<std::string> changesOf(const PeriodEdit& edit)
{
    const std::string changed = std::to_string(edit.changed);
    return {
        "UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = " + std::to_string(edit.cancelled),
        "UPDATE telva_nfe.nota_fiscal SET id_entidade = " + std::to_string(edit.other)
            + ", valor_total = 350, total_produtos = 350 WHERE id_nota_fiscal = " + changed,
        "UPDATE telva_nfe.item_nota SET total_item = 350, valor_contabil = 350, base_calculo_icms = 350,"
        " valor_icms = round(350 * aliquota_icms / 100, 2) WHERE id_nota_fiscal = " + changed,
        "UPDATE telva_ven.entidade SET nome = 'NOME MUDADO DURANTE A GERACAO' WHERE id_entidade = "
            + std::to_string(edit.renamed),
        "UPDATE telva_mat.material SET nome = 'MATERIAL MUDADO' WHERE codigo_material = " + edit.material,
        "UPDATE telva_ven.produto SET descricao = 'PRODUTO MUDADO' WHERE codigo_material = " + edit.material,
    };
}

// The file of one state: every code a register names listed in block 0, and each document's
// totals those of its lines (C190, and C170 where the document has item lines).
inline void expectOneState(const std::vector<EfdLine>& lines, const std::string& guideDir)
{
    ASSERT_FALSE(lines.empty());
    const GuideLayout guide = loadGuide(guideDir, lines.front().field(2));
    RuleOptions options;
    options.skip = {"unique", "listed", "settlement", "identifiers"};
    EXPECT_EQ(registerRuleProblems(lines, guide, options), std::vector<std::string>{});
    const EfdLine* document = nullptr;
    rules::Amount items = 0;
    bool withItems = false;
    const auto close = [&] {
        if (document && withItems) {
            EXPECT_EQ(rules::formatAmount(items), rules::formatAmount(*rules::parseAmount(document->field(16))))
                << "C100 " << document->field(8) << ": VL_MERC against the sum of its C170";
        }
        document = nullptr;
        items = 0;
        withItems = false;
    };
    for (const EfdLine& line : lines) {
        if (line.code() == "C100") {
            close();
            document = &line;
        } else if (line.code() == "C170") {
            withItems = true;
            items += *rules::parseAmount(line.field(7));
        } else if (line.code() < "C100" || line.code() >= "C200") {
            close();
        }
    }
    close();
}

// Runs `write` (a writer's run into `path`) twice: once as it is, for the file of the state at
// its start, and once while `changes` are made and committed by another session that holds
// `lockedTable` until the run waits for it. The second file is the first, byte for byte, and
// of one state; a run after it writes the changes.
inline void expectFileOfTheRunsStart(const testsupport::TestDatabase& database, const std::vector<std::string>& changes,
                                     const std::string& lockedTable, const std::function<void()>& write,
                                     const std::string& path, const std::string& guideDir)
{
    write();
    const std::string before = readBytes(path);
    ASSERT_FALSE(before.empty());
    {
        EditDuringRun edit(database, changes, lockedTable);
        write();
        EXPECT_NE(edit.finish(), "") << "the run never waited for the edit";
    }
    const std::string during = readBytes(path);
    EXPECT_EQ(during, before);
    expectOneState(parseEfd(during), guideDir);
    write();
    EXPECT_NE(readBytes(path), before) << "the edit changes nothing of the file";
}

}
