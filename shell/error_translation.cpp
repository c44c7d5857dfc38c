#include "shell/error_translation.hpp"

#include "shell/data_base.hpp"

namespace shell {

std::string TraduzMensagemErro(const std::string& message)
{
    try {
        ConsultaDataBase query("select pkg_erro.mensagem_erro(:1) mensagem from dual");
        query.paramByName("1").setAsString(message);
        query.open();
        return query.fieldByName("mensagem").asString();
    } catch (const std::exception&) {
        // The connection that failed may be the one that translates.
        return message;
    }
}

}
