#pragma once

// Small builders for the controls of the settlement detail window. A control of the
// settlement row or of the company row carries the field it shows (the dynamic properties
// "campoLinha" / "campoEmpresa"); the window hands it the list window's data source when it
// is bound to a list (TF_ApuracaoIcmsIPIDetalhe::ligaLista).

#include "platform/ui/data_control.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_radio_group.hpp"

#include <QBoxLayout>
#include <QColor>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

namespace settlement::detalhe {

// The grey of a locked control (the system colour of scroll bars) and of an open one.
inline const QColor Cinza{0xC8, 0xC8, 0xC8};
inline const QColor CorJanela{Qt::white};

template <class T>
T* cria(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// A control of `field` of the data source `fonte`.
template <class T>
T* ligado(QWidget* parent, const char* name, db::DataSource* fonte, const char* field)
{
    T* control = cria<T>(parent, name);
    control->setDataSource(fonte);
    control->setDataField(QString::fromUtf8(field));
    return control;
}

// A control of `field`, marked with the dynamic property `origem` for the binding.
template <class T>
T* campo(QWidget* parent, const char* name, const char* field, const char* origem)
{
    T* control = cria<T>(parent, name);
    control->setDataField(QString::fromUtf8(field));
    control->setProperty(origem, QString::fromUtf8(field));
    return control;
}

template <class T>
T* campoLinha(QWidget* parent, const char* name, const char* field)
{
    return campo<T>(parent, name, field, "campoLinha");
}

template <class T>
T* campoEmpresa(QWidget* parent, const char* name, const char* field)
{
    return campo<T>(parent, name, field, "campoEmpresa");
}

// A push button with its caption.
inline QPushButton* botao(QWidget* parent, const char* name, const char* caption)
{
    auto* button = cria<QPushButton>(parent, name);
    button->setText(QString::fromUtf8(caption));
    return button;
}

// `botoes` in a row from the left, as the next line of `layout`.
inline void fileira(QBoxLayout& layout, std::initializer_list<QWidget*> botoes)
{
    auto* linha = new QHBoxLayout;
    for (QWidget* b : botoes)
        linha->addWidget(b);
    linha->addStretch();
    layout.addLayout(linha);
}

// A grid that shows `fonte` and takes no typing.
inline ui::DataGrid* gradeDeLeitura(QWidget* parent, const char* name, db::DataSource* fonte)
{
    auto* grid = cria<ui::DataGrid>(parent, name);
    grid->setDataSource(fonte);
    grid->setReadOnly(true);
    return grid;
}

inline QGroupBox* grupo(QWidget* parent, const char* name, const char* caption)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// A check box of the row storing 1 when ticked and 0 when not.
inline ui::DBCheckBox* caixa(QWidget* parent, const char* name, const char* caption, const char* field)
{
    auto* box = campoLinha<ui::DBCheckBox>(parent, name, field);
    box->setText(QString::fromUtf8(caption));
    box->setValueChecked(QStringLiteral("1"));
    box->setValueUnchecked(QStringLiteral("0"));
    return box;
}

inline ui::DBRadioGroup* radios(QWidget* parent, const char* name, const char* caption, const char* field,
                                std::initializer_list<const char*> items,
                                std::initializer_list<const char*> values)
{
    auto* group = campoLinha<ui::DBRadioGroup>(parent, name, field);
    group->setTitle(QString::fromUtf8(caption));
    QStringList itens, valores;
    for (const char* item : items)
        itens << QString::fromUtf8(item);
    for (const char* value : values)
        valores << QString::fromUtf8(value);
    group->setItems(itens);
    group->setValues(valores);
    return group;
}

inline void pintaFundo(QWidget& widget, const QColor& cor)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, cor);
    widget.setPalette(palette);
}

inline void pintaTexto(QWidget& widget, const QColor& cor)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, cor);
    palette.setColor(QPalette::WindowText, cor);
    widget.setPalette(palette);
}

}
