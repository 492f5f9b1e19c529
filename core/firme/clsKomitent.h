// clsKomitent: the firms kept in the database (table Komitenti).
//
// One shared instance (clsKomitent::deljeni()) holds the active firm: the firm choice loads its
// "s_Komitenti_Vidi" row into rsJedno, and every subsystem reads the firm from there. Forms and
// routines that need a list of their own create their own instance.
//
// Which firms a user may work in is kept in Komitenti_Korisnici (Kom_Id, Kor_Id); Izbor lists
// the firms linked to the signed-in user lngKorId.
#pragma once
#include "core/firme/Komitent.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsKomitent {
  public:
    clsKomitent() = default;
    ~clsKomitent();
    clsKomitent(const clsKomitent&) = delete;
    clsKomitent& operator=(const clsKomitent&) = delete;

    // The program-wide instance of the active firm.
    static clsKomitent& deljeni();

    RecordSet rsLista;  // Izlistaj, Izbor
    RecordSet rsJedno;  // Vidi

    // Each fills its record set; errors are ignored and leave it without a record set.
    // The result says whether the procedure ran.
    bool Izlistaj();       // every firm
    bool Izbor();          // the firms of lngKorId (Kom_Id, Kom_NAZIV, Kom_Default)
    bool Vidi(int komId);  // the firm with its legal person and business unit

    // The new Kom_Id; 0 after a reported error, -1 when the procedure gave no id.
    int Dodaj(const Komitent& k);
    int Dodaj(int plId, int pjId, const QString& sifra, const QString& naziv,
              const QString& napomena, bool maticnaFirma, const QString& logo, bool aktivan,
              const QDateTime& datumPocetka);
    // True when the procedure ran; false after a failure (reported).
    bool Izmeni(int komId, const Komitent& k);
    bool Izmeni(int komId, int plId, int pjId, const QString& sifra, const QString& naziv,
                const QString& napomena, bool maticnaFirma, const QString& logo, bool aktivan,
                const QDateTime& datumPocetka);
    // True when the procedure ran; errors are ignored and give false.
    bool Brisi(int komId);
    // Notes in the sign-in log row which firm was chosen.
    void EvidentirajOdabir(int logId, int komId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

// The legal person of the active firm: its "s_PL_Vidi" row on the first record (its Pl_Id in
// plId when asked), or a closed set when the firm or its legal person has no row. Errors of the
// procedures go to the caller.
RecordSet PravnoLiceAktivneFirme(QVariant* plId = nullptr);
// The Pl_Id of the active firm's own legal person; 0 when it has none or cannot be read.
int PlIdAktivneFirme();
// Whether the active firm's legal person is in VAT (Pl_PDV); false when it has none. Errors of
// the procedures go to the caller.
bool AktivnaFirmaUPDV();

}  // namespace zorel
