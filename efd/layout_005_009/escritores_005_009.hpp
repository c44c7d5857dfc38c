#pragma once

// Registers the EFD writers of layouts 005 to 009 with the settlement's file generation.

namespace efd {

void registraEscritoresLayout005_009();
// The writer of layout 008 ("EFD008").
void registraEscritorLayout008();

}
