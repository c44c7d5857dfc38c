#pragma once

// Registers the EFD writers of layouts 014, 015 and 016 with the settlement's file generation.

namespace efd {

void registraEscritoresLayout014_016();

}
