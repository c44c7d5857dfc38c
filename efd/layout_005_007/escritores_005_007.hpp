#pragma once

// Registers the EFD writers of layouts 005 to 007 ("EFD005" to "EFD007") with the settlement.

namespace efd {

void registraEscritoresLayout005_007();

}
