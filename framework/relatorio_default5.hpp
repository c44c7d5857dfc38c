#pragma once

// TF_Relatorio_Default5: the page frame of the module's printed listings on A4 portrait:
// a page header with the title (QRLabel1), the company logo (QRImage1) and a rule
// (QRShape2); a page footer with the product's name (QRLabel4), "Emissão:" and the print
// date-time (QRLabel5, QRSysData1), "Página:" and the page number (QRLabel6, QRSysData2)
// and a rule (ShapeRodape). Descendants add their bands to QuickRep.
//
// Positions are given in the screen pixels the layouts were drawn in (96 dpi) and converted
// to the engine's millimetres with px().
//
// The logo is read through shell::LogotipoEmpresa once per report, at the first production
// (QRImage1Tag goes to 1); any failure leaves the report without a logo.
// The product's name comes from the environment variable APURACAO_NOME_PRODUTO (empty when
// unset).
//
// Owns its report; the item members refer into it and live as long as the object.

#include "platform/report/report.hpp"
#include "platform/report/units.hpp"

#include <QString>

namespace framework {

class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    // Screen pixels of the layouts in the engine's millimetres, and back.
    static constexpr double px(double pixels) { return report::mmFromPixels(pixels); }
    static constexpr double toPx(double mm) { return report::pixelsFromMm(mm, 96.0); }

    report::Report QuickRep;

    report::Band& QRBand2;
    report::Label& QRLabel1;
    report::ImageItem& QRImage1;
    report::Line& QRShape2;

    report::Band& QRBand4;
    report::Label& QRLabel4;
    report::Label& QRLabel5;
    report::SystemText& QRSysData1;
    report::Label& QRLabel6;
    report::SystemText& QRSysData2;
    report::Line& ShapeRodape;

    // 0 until the logo was looked for.
    int QRImage1Tag = 0;

    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

    // The name the product is shown under in the footer.
    static QString nomeProduto();

private:
    void carregaLogotipo();
};

}
