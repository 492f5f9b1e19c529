// The storno copy of a consignment note, left unposted for the user to post.
#pragma once

namespace zorel::sales::otpremnice {

// In one transaction: every header value kept but the next ordinal, storno set, unposted and
// the source recorded (Zo_Id_Storniran), the lines renumbered at negated quantities, the value
// recomputed. Its id; 0 after a reported error, -1 when the note has a storno copy already
// (nothing written).
int StornirajKomisionu(int zoId);

}  // namespace zorel::sales::otpremnice
