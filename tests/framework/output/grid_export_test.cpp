// ExportaGridExcel: a grid written to XLSX and XLS and read back with real readers, and the
// refusals of the file choice.

#include "framework/grid_export.hpp"
#include "shell/module_error.hpp"
#include "tests/framework/output/output_fixture.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace outputtest {
namespace {

// What a reader saw in a cell: its type and its value as text.
struct Seen {
    QString type;
    QString value;
    // False by default, so the expected data cells can leave it out and only the captions state
    // it.
    bool bold = false;
    // Compares type, value and bold together; the comparison of whole maps relies on it.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest prints cells with this when a comparison fails. It finds the operator because it
// stands in the same namespace as Seen.
std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << s.type.toStdString() << ":" << s.value.toStdString() << (s.bold ? " (bold)" : "");
}

// Runs the Python reader and returns the cells by row and column, counted from zero. Cells it
// doesn't report are missing from the map. The checks are EXPECT because ASSERT can't be used in a
// function that returns a value.
std::map<std::pair<int, int>, Seen> readBack(const QString& format, const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(PYTHON3), {QStringLiteral(READ_SHEET_SCRIPT), format, path});
    EXPECT_TRUE(reader.waitForFinished(30000));
    const QJsonObject sheet = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    EXPECT_EQ(sheet.value("warnings").toString(), QString());
    std::map<std::pair<int, int>, Seen> cells;
    for (const QJsonValue& value : sheet.value("cells").toArray()) {
        const QJsonObject cell = value.toObject();
        const QJsonValue v = cell.value("value");
        // The JSON type is tested first, since toString() gives an empty text for numbers and
        // booleans. Fifteen digits keep 1234.5 as "1234.5" and 1 as "1".
        const QString text = v.isDouble() ? QString::number(v.toDouble(), 'g', 15)
                             : v.isBool() ? QString::fromLatin1(v.toBool() ? "true" : "false")
                                          : v.toString();
        cells[{cell.value("r").toInt(), cell.value("c").toInt()}] = {cell.value("type").toString(), text,
                                                                      cell.value("bold").toBool()};
    }
    return cells;
}

class GridExport : public OutputTest, public testing::WithParamInterface<const char*> {
protected:
    // Three records over six columns, with nulls in the second and third and the last column
    // hidden. The order by keeps each record on a known row.
    std::unique_ptr<GridOverQuery> clientes()
    {
        std::vector<ui::GridColumn> columns(6);
        const char* names[] = {"codigo", "nome", "saldo", "cadastro", "ativo", "interno"};
        const char* captions[] = {"Código", "Nome", "Saldo", "Cadastro", "Ativo", "Interno"};
        for (int i = 0; i < 6; ++i) {
            columns[i].fieldName = QString::fromLatin1(names[i]);
            columns[i].caption = QString::fromUtf8(captions[i]);
        }
        // The format must not reach the value: the file has to hold the number 1234.5, not a text
        // with separators.
        columns[2].displayFormat = QStringLiteral("#,##0.00");
        columns[5].visible = false;
        return grid("select * from (values"
                    " (1, 'Ânfora Ltda', cast(1234.5 as numeric), cast('2024-03-31' as date), true, 'x'),"
                    " (2, 'Beta', cast(-7.25 as numeric), null, false, 'y'),"
                    " (3, null, null, cast('2024-01-02' as date), true, 'z'))"
                    " as t(codigo, nome, saldo, cadastro, ativo, interno) order by codigo",
                    columns);
    }

    QTemporaryDir folder;
};

TEST_P(GridExport, WritesCaptionsAndTypedCellsOfTheVisibleColumns)
{
    const QString format = QString::fromLatin1(GetParam());
    auto g = clientes();
    // The extension is in capitals, as in clientes.XLSX, so the test also covers matching it
    // without regard to case.
    const QString path = folder.filePath(QStringLiteral("clientes.") + format.toUpper());
    user->queuePath(path);

    framework::ExportaGridExcel(g->grid);

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Exportação do grid concluída."));
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
    const auto cells = readBack(format, path);
    // Row 0 has the bold captions. The nulls at (2,3), (3,1) and (3,2) have no entry, and neither
    // does the hidden column 5; since whole maps are compared, an extra cell would fail the test
    // too.
    const std::map<std::pair<int, int>, Seen> expected = {
        {{0, 0}, {"text", "Código", true}},       {{0, 1}, {"text", "Nome", true}},
        {{0, 2}, {"text", "Saldo", true}},        {{0, 3}, {"text", "Cadastro", true}},
        {{0, 4}, {"text", "Ativo", true}},
        {{1, 0}, {"number", "1"}},                {{1, 1}, {"text", "Ânfora Ltda"}},
        {{1, 2}, {"number", "1234.5"}},           {{1, 3}, {"date", "2024-03-31T00:00:00.000"}},
        {{1, 4}, {"bool", "true"}},
        {{2, 0}, {"number", "2"}},                {{2, 1}, {"text", "Beta"}},
        {{2, 2}, {"number", "-7.25"}},            {{2, 4}, {"bool", "false"}},
        {{3, 0}, {"number", "3"}},                {{3, 3}, {"date", "2024-01-02T00:00:00.000"}},
        {{3, 4}, {"bool", "true"}},
    };
    EXPECT_EQ(cells, expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, GridExport, testing::Values("xlsx", "xls"));

TEST_F(GridExport, OtherExtensionsAreRefused)
{
    auto g = clientes();
    for (const char* name : {"clientes.Null", "clientes.csv", "clientes"}) {
        // Clears the previous round, so the message check below speaks only for this name.
        user->clear();
        const QString path = folder.filePath(QString::fromLatin1(name));
        user->queuePath(path);
        try {
            framework::ExportaGridExcel(g->grid);
            // Reached only when no exception came. It records the failure and lets the loop try
            // the remaining names.
            ADD_FAILURE() << name << " was exported";
        } catch (const shell::Erro& error) {
            EXPECT_STREQ(error.what(), "Extensão de arquivo não suportada!") << name;
        }
        // The refusal must come before a file is created.
        EXPECT_FALSE(QFile::exists(path)) << name;
        EXPECT_TRUE(user->messages().empty()) << name;
    }
}

TEST_F(GridExport, CancelledChoiceWritesNothing)
{
    auto g = clientes();
    // An empty path stands for a cancelled choice. The export must then return without an
    // exception, a message or a file.
    user->queuePath(QString());
    framework::ExportaGridExcel(g->grid);
    EXPECT_TRUE(user->messages().empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}
}
