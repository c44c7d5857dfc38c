/*
 * Turns the records of a query into a sheet table in memory and then writes that table, or a
 * report, to a file. Both table builders add their columns first and then let percorre call them
 * back once per record, so each row has its cells in header order. Nothing is written until the
 * whole table exists. The overwrite question and the opening of the file are separate functions,
 * which the caller puts in order.
 */
#include "framework/print_form5_export.hpp"

#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/report/report.hpp"
#include "platform/sheet/open_with_desktop.hpp"
#include "platform/sheet/xls_writer.hpp"
#include "platform/sheet/xlsx_writer.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/message_box_flags.hpp"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace framework {

namespace {

// Visits every record from the first and goes back to where the query stood; the grids on
// the query see nothing of the walk.
void percorre(db::Query& query, const std::function<void()>& visit)
{
    // A closed query yields no visits, so the table keeps its header and has no rows.
    if (!query.active())
        return;
    const db::Bookmark place = query.bookmark();
    query.disableControls();
    // Restoring in a destructor also covers a visit that throws. The position is put back before
    // the controls are enabled, so the grids wake on the original record. The bookmark is checked
    // first because it may be null or no longer valid.
    struct Volta {
        db::Query& query;
        db::Bookmark place;
        ~Volta()
        {
            if (!place.isNull() && query.bookmarkValid(place))
                query.gotoBookmark(place);
            query.enableControls();
        }
    } volta{query, place};
    for (query.first(); !query.eof(); query.next())
        visit();
}

double largura(const db::Field& field)
{
    // Takes the longer of label and field size, held between 8 and 60. A 4-letter label over size
    // 2 gives 8, over size 40 gives 40, and over size 200 gives 60.
    return std::clamp(double(std::max<std::size_t>(field.displayLabel().size(), field.size())), 8.0, 60.0);
}

sheet::Cell celulaTipada(const db::Field& field)
{
    // Tested before the type, so a null number becomes an empty cell and not a zero.
    if (field.isNull())
        return {};
    switch (field.dataType()) {
    case db::FieldType::Float:
    case db::FieldType::Numeric:
        // A spreadsheet's number cell is a binary double by the file formats themselves.
        return sheet::Cell::number(field.asFloat());
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
        return sheet::Cell::integer(field.asLargeInt());
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return sheet::Cell::date(field.asDateTime().days());
    default:
        return sheet::Cell::text(field.displayText());
    }
}

}

sheet::Table tabelaComoTexto(db::Query& query, int colunas)
{
    sheet::Table table;
    // With 8 fields, a request for 12 gives 8 and a request for -1 gives 0. Header and rows share
    // this count, so they stay aligned.
    const int count = std::clamp(colunas, 0, query.fieldCount());
    for (int i = 0; i < count; ++i)
        table.addColumn(query.fields(i).displayLabel(), largura(query.fields(i)));
    percorre(query, [&] {
        sheet::Row row;
        for (int i = 0; i < count; ++i)
            row.push_back(sheet::Cell::text(query.fields(i).asString()));
        table.addRow(std::move(row));
    });
    return table;
}

sheet::Table tabelaTipada(db::Query& query)
{
    sheet::Table table("Relatório");
    for (int i = 0; i < query.fieldCount(); ++i)
        table.addColumn(query.fields(i).displayLabel(), largura(query.fields(i)));
    percorre(query, [&] {
        sheet::Row row;
        for (int i = 0; i < query.fieldCount(); ++i)
            row.push_back(celulaTipada(query.fields(i)));
        table.addRow(std::move(row));
    });
    return table;
}

void gravaPlanilha(const sheet::Table& table, const QString& path)
{
    const std::string file = path.toStdString();
    // "a.XLS" takes the XLS writer, while "a.xlsx" does not end with ".xls" and takes the other,
    // as does a path without extension.
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        sheet::writeXls(file, table);
    else
        sheet::writeXlsx(file, table);
}

void gravaPdf(report::Report& report, const QString& path)
{
    report.exportPdf(path);
}

bool confirmaSobrescrever(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // Anything other than Yes counts as a refusal.
    return ui::dialogs().messageDlg(
               QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
               ui::MessageKind::Warning, ui::MessageButton::Yes | ui::MessageButton::No) ==
           ui::ModalResult::Yes;
}

void abrePlanilha(const QString& path)
{
    if (sheet::openWithDesktop(path.toStdString()))
        return;
    ui::dialogs().messageBox(
        QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                       "Verifique se algum destes softwares estão instalado!"),
        QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
}

}
