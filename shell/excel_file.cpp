/*
 * Asks for the target file of a grid export and returns its path, or an empty text when nothing
 * may be written.
 */
#include "shell/excel_file.hpp"

#include "platform/ui/dialog_service.hpp"

#include <QFileInfo>

namespace shell {

QString EscolheArquivoExcel()
{
    const QString path = ui::dialogs().saveFileName(
        QStringLiteral("Exportar dados do grid"),
        QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"), QStringLiteral("Null"),
        QString());
    if (path.isEmpty())
        return {};
    // Only a path that is already taken needs the question below.
    if (!QFileInfo::exists(path))
        return path;
    const ui::ModalResult answer =
        ui::dialogs().messageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                                 ui::MessageKind::Confirmation, ui::MessageButton::Yes | ui::MessageButton::No);
    // Anything but Yes counts as a cancel.
    return answer == ui::ModalResult::Yes ? path : QString();
}

}
