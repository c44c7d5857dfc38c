// A window with one control of each kind over the same record, saved as a picture for the
// reader of the test run.

#include "controls_fixture.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/db_text.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/ui/tool_bar.hpp"

#include <QFileInfo>
#include <QFormLayout>
#include <QVBoxLayout>

namespace uitest {
namespace {

using ControlsSnapshot = ControlsTest;

TEST_F(ControlsSnapshot, WindowWithEveryControl)
{
    db::Query groups(m_db);
    groups.setSql("SELECT id, descricao FROM ctl_grupo ORDER BY id");
    db::DataSource groupSource(&groups);
    groups.open();
    items.fieldByName("valor").setDisplayFormat("#,##0.00");

    window.setWindowTitle("Controles");
    window.resize(720, 640);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 4);
    auto* bar = new ui::ToolBar(&window);
    bar->addButton("B_Novo", "&Novo", "Novo registro");
    bar->addButton("B_Grava", "&Grava", "Grava o registro");
    bar->addDivider();
    bar->addButton("B_Sair", "&Sair", "Fecha a janela");
    layout->addWidget(bar);

    auto* tabs = new ui::TabPages(&window);
    QWidget* page = tabs->addPage("TabSheet1", "Geral");
    tabs->addPage("TabSheet2", "Documentos");
    auto* form = new QFormLayout(page);
    auto bind = [&](auto* control, const char* field) {
        control->setDataSource(&source);
        control->setDataField(field);
        return control;
    };
    form->addRow("Nome", bind(new ui::DBEdit(page), "nome"));
    auto* ativo = new ui::DBCheckBox("Ativo", page);
    ativo->setValueChecked("S");
    ativo->setValueUnchecked("N");
    form->addRow("", bind(ativo, "ativo"));
    auto* tipo = new ui::DBComboBox(page);
    tipo->setItems({"Entrada", "Saída"});
    tipo->setValues({"E", "S"});
    form->addRow("Tipo", bind(tipo, "tipo"));
    auto* grupo = new ui::DBLookupComboBox(page);
    grupo->setListSource(&groupSource);
    grupo->setKeyField("id");
    grupo->setListFields("id;descricao");
    form->addRow("Grupo", bind(grupo, "grupo"));
    form->addRow("Data", bind(new ui::DBDateEdit(page), "data"));
    form->addRow("Valor", bind(new ui::DBText(page), "valor"));
    auto* situacao = new ui::DBRadioGroup("Situação", page);
    situacao->setColumns(3);
    situacao->setItems({"Aberta", "Fechada", "Cancelada"});
    situacao->setValues({"0", "1", "2"});
    form->addRow("", bind(situacao, "situacao"));
    auto* memo = bind(new ui::DBMemo(page), "obs");
    memo->setMaximumHeight(60);
    form->addRow("Observação", memo);
    layout->addWidget(tabs);

    auto* grid = new ui::DataGrid(&window);
    grid->setObjectName("Grid");
    grid->setColumns({{.fieldName = "id", .caption = "Código"},
                      {.fieldName = "nome", .caption = "Nome", .footer = ui::FooterKind::Count,
                       .footerFormat = "Total:,0"},
                      {.fieldName = "ativo", .caption = "Ativo", .checkBox = true},
                      {.fieldName = "valor", .caption = "Valor", .footer = ui::FooterKind::Sum,
                       .footerFormat = "#,##0.00"},
                      {.fieldName = "data", .caption = "Data"}});
    grid->setDataSource(&source);
    layout->addWidget(grid);
    window.show();
    items.next();

    const QString path = QString(TEST_SHOTS_DIR) + "/platform_ui_controls.png";
    ui::saveSnapshot(window, path);
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

} // namespace
} // namespace uitest
