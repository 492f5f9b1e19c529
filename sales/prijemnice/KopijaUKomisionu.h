// The receipt copied into a consignment note, as the register's commands do it: the screen
// opens the note's header form (and, for another firm, the firm chooser first), then the class
// copies the lines into the note the form saved (clsZak).
#pragma once

namespace zorel::prijemnice {

// The saved note's id; 0 for id 0 or a cancelled header; -1 on an error or when the header form
// is not built.
int KopirajUKomisionu(int zupId);
// The same into the firm chosen (none: the active one), the firm switched while the header is
// filled and the lines copied.
int KopirajUKomisionuDrugogKomitenta(int zupId);

}  // namespace zorel::prijemnice
