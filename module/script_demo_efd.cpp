#include "module/script_demo_efd.hpp"

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"
#include "module/script_mode.hpp"
#include "platform/db/format.hpp"

#include <QCheckBox>
#include <QLineEdit>

namespace shell::script {

namespace {

// The demo company's stock account (erpdb/demo/050_efd_cadastros.sql).
constexpr char ContaEstoque[] = "1131";

}

void PreparaEscritorEfdDemo(QWidget& escritor)
{
    auto* janela = dynamic_cast<efd::TF_ExportacaoEFDOpcoes*>(&escritor);
    if (!janela)
        return;
    // "Gerar Bloco H - Inventário Físico": the base date becomes the period's end, the
    // valuation stays "Custo do Produto".
    janela->CheckBox2->setChecked(true);  // its click handler runs, as a user's click
    janela->DBEdtConta->setText(ContaEstoque);
    janela->DBEdtContaExit();
    Relata("demo: block H with the inventory of " + db::formatDateTime("dd/mm/yyyy", janela->v_DataFinal) +
           ", account " + janela->DBEdtConta->text().toStdString());
}

}
