#pragma once

// Registers the writers of layouts 010 to 013 with the settlement (kinds "EFD010" to "EFD013").

namespace efd {

void registraEscritoresLayout010_013();

}
