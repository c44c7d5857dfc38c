/*
 * Lays out a fixed header and footer once, in the constructor, and completes them when the report
 * is produced. Two print hooks do the late work: the report's own hook loads the logo, and the
 * header band's hook does the same and then fits the title and rule to the current page width. A
 * tag shared by both hooks keeps the logo from being looked up twice.
 */
#include "framework/relatorio_default5.hpp"

#include "shell/company.hpp"
#include "shell/installation_settings.hpp"

#include <QFont>
#include <QPixmap>

namespace framework {

namespace {

// Fonts of the layouts are given in pixels; the engine wants points.
QFont arial(double pixels)
{
    // 13 pixels become 13 * 72 / 96 = 9.75 points, and 19 become 14.25.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pixels * 72.0 / 96.0);
    return font;
}

constexpr double PortraitBandWidth = 718;
constexpr double HeaderHeight = 56;
constexpr double FooterHeight = 24;
constexpr double FooterTextTop = 6;

}

// Members are initialised in the order the class declares them, so QuickRep must stay declared
// before the bands, and each band before its items. The footer items run left to right without
// overlap: the date label ends at 386 + 56 = 442 and its value starts at 444, while the page
// number ends at 668 + 50 = 718, the band's width.
TF_Relatorio_Default5::TF_Relatorio_Default5()
    : QRBand2(QuickRep.pageHeader())
    , QRLabel1(QRBand2.addLabel(QStringLiteral("Título do Relatório"), 0, px(14), px(PortraitBandWidth)))
    , QRImage1(QRBand2.addImage(QImage(), 0, px(2), px(120), px(48)))
    , QRShape2(QRBand2.addLine(report::LineDirection::Horizontal, 0, px(HeaderHeight - 3), px(PortraitBandWidth)))
    , QRBand4(QuickRep.pageFooter())
    , QRLabel4(QRBand4.addLabel(nomeProduto(), 0, px(FooterTextTop), px(300)))
    , QRLabel5(QRBand4.addLabel(QStringLiteral("Emissão:"), px(386), px(FooterTextTop), px(56)))
    , QRSysData1(QRBand4.addSystemText(report::SystemValue::PrintDateTime, px(444), px(FooterTextTop), px(130)))
    , QRLabel6(QRBand4.addLabel(QStringLiteral("Página:"), px(620), px(FooterTextTop), px(46)))
    , QRSysData2(QRBand4.addSystemText(report::SystemValue::PageNumber, px(668), px(FooterTextTop), px(50)))
    , ShapeRodape(QRBand4.addLine(report::LineDirection::Horizontal, 0, px(1), px(PortraitBandWidth)))
{
    QuickRep.page().setOrientation(report::Orientation::Portrait);
    QuickRep.page().setFont(arial(13));

    QRBand2.setHeight(px(HeaderHeight));
    QRLabel1.setName("QRLabel1");
    QRLabel1.setFont(arial(19));
    QRLabel1.setAlign(report::Align::Center);
    QRImage1.setName("QRImage1");
    QRImage1.setFit(report::ImageFit::KeepAspect);
    QRShape2.setName("QRShape2");

    QRBand4.setHeight(px(FooterHeight));
    QRLabel4.setName("QRLabel4");
    QRLabel5.setName("QRLabel5");
    QRSysData1.setName("QRSysData1");
    QRSysData1.setFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    QRLabel6.setName("QRLabel6");
    QRSysData2.setName("QRSysData2");
    ShapeRodape.setName("ShapeRodape");

    // Both hooks capture this, so the report must not outlive or move away from this object; the
    // class forbids copying.
    QuickRep.beforePrint = [this](report::Report&) { QuickRepBeforePrint(); };
    QRBand2.beforePrint = [this](report::Band&) { QRBand2BeforePrint(); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

QString TF_Relatorio_Default5::nomeProduto()
{
    return QString::fromStdString(shell::NomeProduto());
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    carregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    // Does nothing when the report's hook has already looked for the logo.
    carregaLogotipo();
    // The title and the rule span the page as it lies (a listing may have turned it).
    QRLabel1.setWidth(QRBand2.width());
    QRShape2.setWidth(QRBand2.width());
}

void TF_Relatorio_Default5::carregaLogotipo()
{
    // A hidden picture leaves the tag at 0, so it can still load if made visible later. Setting
    // the tag to another value beforehand suppresses the lookup.
    if (!QRImage1.visible() || QRImage1Tag != 0)
        return;
    QRImage1Tag = 1;
    // LogotipoEmpresa never throws; a null logo leaves the picture empty.
    if (const auto logo = shell::LogotipoEmpresa())
        QRImage1.setPixmap(*logo);
}

}
