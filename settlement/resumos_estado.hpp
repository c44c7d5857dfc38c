#pragma once

// What the settlement window and the partial settlement window share of their summaries: the
// rows of an ICMS summary, the per-state summary queries (ICMS ST, DIFAL, FCP) whose rows take
// and store their payment data, the obligation boxes, and the rows of a per-state panel.

#include "settlement/grade_paineis.hpp"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace db {
class Query;
}

namespace ui {
class DBComboBox;
}

namespace settlement::resumos {

// A row of an ICMS summary, in the order the user reads them; %1 in the column is the
// summary's suffix ("icms" for own ICMS and ST, "difal" for DIFAL and FCP).
struct LinhaResumo {
    const char* legenda;
    const char* coluna;   // null for the payment rows
    const char* detalhe;  // the row's "Detalhes" label on a per-state panel, null for none
};

std::span<const LinhaResumo> linhas();

// Every amount (numeric and not a key) with "#,0.00".
void formataValores(db::Query& q);

// A per-state summary of the settlement `idApuracao()` gives: amounts formatted, and the
// payment data typed on a row stored by its post (`gravacao`, by the row's key `chave`); the
// query keeps nothing for a later apply.
void preparaPorEstado(db::Query& q, std::function<int()> idApuracao, const char* gravacao, const char* chave);

// Fills an obligation box from `tabela` once (a box with items is left alone).
void preencheObrigacoes(db::Query& tabela, ui::DBComboBox& caixa);

// What a panel that is not current shows for a payment control: the row's text of the field;
// for an obligation box the description of the obligation the row holds.
GradePaineis::TextoLinha textoCampo(const QString& campo);
GradePaineis::TextoLinha textoObrigacao(ui::DBComboBox* caixa, const QString& campo);

// The rows of a per-state panel with `sufixo`'s columns, its three payment controls and the
// "Detalhes" labels, one per row that has one, in the rows' order.
void linhasPorEstado(GradePaineis& grade, const char* sufixo, ui::DBComboBox* obrigacao, QWidget* receita,
                     QWidget* vencimento, const std::vector<QLabel*>& detalhes);

}
