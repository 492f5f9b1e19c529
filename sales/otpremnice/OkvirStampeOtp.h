// What the delivery note print routines share: the note read afresh, the firm's accounts, the
// price question, the goods text, the buyer by its kind and the hand-over to the viewer.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/OkvirStampe.h"

#include <QString>
#include <memory>

namespace zorel::report {
class StranicaModel;
}
namespace zorel {
class clsOtpremnica;
}

namespace zorel::stampaOtp::okvir {

// The note as clsOtpremnica.Vidi reads it (closed when it is gone).
struct Nota {
    RecordSet z;
    int plId = 0, flId = 0;
    bool imaKupca() const { return plId > 0 || flId > 0; }
    QString tekst(const char* polje) const { return okvirStampe::Tekst(z, polje); }
    QDateTime datum(const char* polje) const;
};
Nota Procitaj(int zoId);
// The same through the class given (a walk over many notes).
Nota Procitaj(clsOtpremnica& o, int zoId);

// The firm's accounts as clsTekuciRacun.Izlistaj returns them.
RecordSet RacuniFirme(int plId);
// "Tr_Broj" + veza + print form of "Banka" of the current account.
QString Racun(const RecordSet& rs, const QString& veza, bool bankaUYu = true);

// "@elite li da se na {tampi vide cene?": true on "Da".
bool PitajZaCene();

// Rob_Sifra trimmed, " ", the print form of the name; the name alone without saSifrom.
QString OpisRobe(const RecordSet& linija, bool saSifrom, const char* naziv = "Rob_Naziv");

// The legal person when its id is positive, else the natural person (mesto without the postal
// code); a buyer with neither has ima false.
stampaIR::Kupac KupacNote(const Nota& n);

// The viewer, then the register's lines on their first row (the register does that).
void Prikazi(std::shared_ptr<report::StranicaModel> model);

}  // namespace zorel::stampaOtp::okvir
