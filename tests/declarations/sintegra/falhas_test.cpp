// A number one digit wider than its field stops the run with the record, the field and the
// value; a failed run, of the width rule or of the settlement's stamp, leaves the earlier file,
// the earlier inconsistency files and the stamp as they were.

#include "sintegra_fixture.hpp"

#include <QCheckBox>
#include <QFile>

#include <fstream>
#include <stdexcept>

namespace sintegratest {
namespace {

// Each test starts with three files of known text already on disk, so a run that touches them
// shows. geraFalhando() does the run and hands back its error text; esperaTudoComoAntes() then
// compares files, form and stamp count with that start.
class SintegraFalha : public SintegraTest {
protected:
    // r54 and r71 are set by their member initialisers, after the base class has its folder and
    // before this body, so both paths are ready here.
    SintegraFalha()
    {
        escreve(arquivo, "arquivo anterior\r\n");
        escreve(r54, "inconsistencias 54 anteriores\r\n");
        escreve(r71, "inconsistencias 71 anteriores\r\n");
    }
    static void escreve(const QString& caminho, const char* texto)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // run begins; binary mode keeps CR LF as given.
        std::ofstream(caminho.toStdString(), std::ios::binary) << texto;
    }
    static std::string le(const QString& caminho)
    {
        QFile f(caminho);
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "(ausente)";
    }
    // Runs with every record type; the stamp is counted, or refused when `recusa`.
    std::string geraFalhando(bool recusa = false)
    {
        auto& janela = this->janela();
        janela.CheckBox1->setChecked(true);
        janela.CheckBox2->setChecked(true);
        janela.carimbo = [this, recusa] {
            // Throws ahead of the increment, so a refused stamp leaves carimbos at 0, as
            // esperaTudoComoAntes() expects.
            if (recusa)
                throw std::runtime_error("carimbo recusado");
            ++carimbos;
        };
        try {
            gera();
        } catch (const std::exception& erro) {
            return erro.what();
        }
        return "(sem erro)";
    }
    // Needs a form from an earlier geraFalhando(), since it reads m_janela, and holds only until
    // the first completed run, which raises carimbos.
    void esperaTudoComoAntes()
    {
        EXPECT_EQ(le(arquivo), "arquivo anterior\r\n");
        EXPECT_EQ(le(r54), "inconsistencias 54 anteriores\r\n");
        EXPECT_EQ(le(r71), "inconsistencias 71 anteriores\r\n");
        for (const QString& c : {arquivo, r54, r71}) {
            EXPECT_FALSE(QFile::exists(c + ".parcial")) << c.toStdString();
            EXPECT_FALSE(QFile::exists(c + ".anterior")) << c.toStdString();
        }
        EXPECT_FALSE(m_janela->arquivoGerado);
        EXPECT_TRUE(mensagens().isEmpty());
        EXPECT_EQ(carimbos, 0);
    }

    QString r54 = pasta.filePath("Inconsistência Registro54.txt");
    QString r71 = pasta.filePath("Inconsistência Registro71.txt");
    int carimbos = 0;
};

TEST_F(SintegraFalha, ANumberOneDigitTooWideStopsTheRunNamingRecordAndField)
{
    struct Caso {
        const char* dado;
        const char* desfaz;
        const char* recusa;
    };
    // Each value overflows by one digit. The rate field holds four digits (17.00 is 1700), so
    // 100.00 needs a fifth. The 99999999999.99 would fill its 13 digits exactly, but item 1012
    // shares the line and adds 200, giving 100000000199.99, 14 digits.
    const Caso casos[] = {
        {"UPDATE telva_fis.empresa SET cnpj = '123456780001950'", "UPDATE telva_fis.empresa SET cnpj = '12.345.678/0001-95'",
         "Registro 10, campo CAMPO02: o valor 123456780001950"},
        {"UPDATE telva_nfe.item_nota SET valor_contabil = 99999999999.99 WHERE id_item_nota = 1011",
         "UPDATE telva_nfe.item_nota SET valor_contabil = 100 WHERE id_item_nota = 1011", "Registro 50, campo CAMPO11: o valor"},
        {"UPDATE telva_nfe.item_nota SET quantidade = 100000000 WHERE id_item_nota = 1041",
         "UPDATE telva_nfe.item_nota SET quantidade = 100 WHERE id_item_nota = 1041", "Registro 54, campo CAMPO10: o valor"},
        {"UPDATE telva_nfe.item_nota SET aliquota_icms = 100 WHERE id_item_nota = 1041",
         "UPDATE telva_nfe.item_nota SET aliquota_icms = 12 WHERE id_item_nota = 1041", "Registro 50, campo ALIQUOTA: o valor 100.00"},
        {"UPDATE telva_fis.empresa SET inscricao_estadual = '283456787123456'",
         "UPDATE telva_fis.empresa SET inscricao_estadual = '28.345.678-7'", "Registro 90, campo CAMPO03: o valor 283456787123456"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dado);
        exec(caso.dado);
        const std::string erro = geraFalhando();
        EXPECT_NE(erro.find(caso.recusa), std::string::npos) << erro;
        esperaTudoComoAntes();
        // The undo values repeat those of the fixture; a leftover would stop the next case at the
        // wrong field.
        exec(caso.desfaz);
        user->clear();
    }
    // Undone, the same run completes.
    EXPECT_EQ(geraFalhando(), "(sem erro)");
    // One stamp for the whole loop and the final run: the five failures added none.
    EXPECT_EQ(carimbos, 1);
}

TEST_F(SintegraFalha, AStampThatCannotBeSavedPutsTheEarlierFilesBack)
{
    EXPECT_EQ(geraFalhando(true), "carimbo recusado");
    esperaTudoComoAntes();
    // The same run with its stamp saved replaces all three.
    EXPECT_EQ(geraFalhando(), "(sem erro)");
    EXPECT_EQ(carimbos, 1);
    EXPECT_NE(le(arquivo), "arquivo anterior\r\n");
    EXPECT_NE(le(r54), "inconsistencias 54 anteriores\r\n");
    EXPECT_NE(le(r71), "inconsistencias 71 anteriores\r\n");
}

TEST_F(SintegraFalha, ARunWithoutInconsistenciesRemovesTheEarlierListsOnlyWhenItCompletes)
{
    // Item 1042 with CFOP 0000 is what fills the list of record 54, and the flag cleared next
    // removes the transport note from the list of record 71.
    exec("UPDATE telva_nfe.item_nota SET cfop = '1101' WHERE id_item_nota = 1042");
    exec("UPDATE telva_nfe.item_nota SET registro_71 = 0");
    // The refused run has to come first, because the completed one deletes the earlier lists.
    EXPECT_EQ(geraFalhando(true), "carimbo recusado");
    esperaTudoComoAntes();
    EXPECT_EQ(geraFalhando(), "(sem erro)");
    EXPECT_FALSE(QFile::exists(r54));
    EXPECT_FALSE(QFile::exists(r71));
}

}
}
