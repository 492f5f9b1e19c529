// clsShemeKnjizenja: the posting schemes of the active firm (Zag_Sh, one header per document
// type) and their lines (Stv_Sh), and the copy of a whole scheme from another firm of the same
// database. Lines are listed in Sh_Id order, the order they were added; the posting engine walks
// them so. "@KomId" is always the active firm.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QHash>
#include <QString>
#include <vector>

namespace zorel {

class clsShemeKnjizenja {
  public:
    // The values of one line, as DodajStavku and IzmeniStavku write them. Ids of 0 or less are
    // stored as Null (no filter).
    struct Stavka {
        int Kon_Id = 0;
        int Kon_Id_Povez = 0;
        int Ke_Id = 0;
        int Tur_Id = 0;
        int Tr_Id = 0;
        int Zlg_Id = 0;
        int Por_Id = 0;
        int Trac_Id = 0;
        int Rob_Id = 0;
        bool Sh_Dugovna = false;
        bool Sh_Potrazna = false;
        bool Sh_Pl = false;
        bool Sh_Povezano_PL = false;
        int Vbp_Id = 0;
        QString Sh_Predznak = QStringLiteral("+");
    };

    clsShemeKnjizenja();
    ~clsShemeKnjizenja();
    clsShemeKnjizenja(const clsShemeKnjizenja&) = delete;
    clsShemeKnjizenja& operator=(const clsShemeKnjizenja&) = delete;

    RecordSet rsZlista;  // headers of the active firm: Zh_Id, Dok_Id, Dok_Naziv, Dok_Oznaka
    RecordSet rsZJedno;  // one header, the same columns
    RecordSet rsSlista;  // lines of one header, in Sh_Id order
    RecordSet rsSJedno;  // one line, with the linked account and the filter names
    // The stock-location mapping of a copy: Zlg_Id_Izvor, Zlg_Id_Ponor, Zlg_Naziv_Izvor,
    // Zlg_Naziv_Ponor; kept while the object lives, for the source firm it was built for.
    RecordSet rsMapLag;

    // Lists and views: false after an error, which is ignored (the set keeps what it held).
    // Deletes: the procedure's result, false when the database refuses.
    bool Brisi(int lngZhId);  // the header with its lines
    // The new Zh_Id; -1 when the procedure returns nothing; 0 after a reported error (also when
    // the firm already has a header for the type).
    int Dodaj(int lngDokId);
    bool Izmeni(int lngZhId, int lngDokId);  // false after a reported error
    bool Izlistaj();
    bool Vidi(int lngZhId);

    bool BrisiStavku(int lngShId);
    // The new Sh_Id; -1 when the procedure returns nothing; 0 after a reported error.
    int DodajStavku(int lngZhId, const Stavka& s);
    bool IzmeniStavku(int lngShId, const Stavka& s);
    bool IzlistajStavke(int lngZhId);
    bool VidiStavku(int lngShId);

    // What a copy needs the user to answer before it writes, as PripremiKopiju finds it.
    struct PripremaKopije {
        // false: the firm already has that scheme (after the warning), or an error
        bool moze = false;
        bool mapiranje = false;  // rsMapLag holds source locations to map
        struct Konto {
            int Sh_Id = 0;
            QString Kon_Konto;
        };
        std::vector<Konto> konta;  // lines whose account the active firm lacks, in their order
        struct Racun {
            int Tr_Id = 0;
            QString Tr_Broj;
        };
        std::vector<Racun> racuni;  // bank statements ("I"): the firm's own bank accounts
    };
    // The user's answers to a copy's needs: the account chosen per source line (Sh_Id) whose
    // account is missing, and per bank account (Tr_Id); a line or account left out has none.
    struct OdgovoriKopije {
        QHash<int, int> konta;
        QHash<int, int> racuni;
    };

    // Checks that the active firm has no scheme of the source's type, builds the location
    // mapping (rsMapLag) and lists the missing accounts and the bank accounts.
    PripremaKopije PripremiKopiju(int lngKomIdIzvor, int lngZhIdIzvor);
    // Copies the scheme lngZhIdIzvor of firm lngKomIdIzvor into the active firm, with the
    // location mapping and, for bank statements ("I"), a debit and a credit line for each of the
    // firm's own accounts given an account. The new Zh_Id; 0 when nothing was copied (the firm
    // has that scheme, or an error).
    int KopiranjeSemeKnjizenja(int lngKomIdIzvor, int lngZhIdIzvor,
                               const OdgovoriKopije& odgovori = {});
    // Copies one line into the target header: the account by its number (else lngKonIdZamena),
    // the location through the mapping, the cash-desk kind by its mark; bank-account lines are
    // left out. The new Sh_Id; 0 when the line was left out or after an error.
    int KopiranjeKnjiznogStava(int lngKomIdIzvor, int lngZhIdIzvor, int lngZhIdPonor,
                               int lngShIdIzvor, int lngKonIdZamena = 0);

  private:
    void NapraviMapLag();
    // The source firm's locations as mapping rows with no target; lngKomId is switched to that
    // firm for the listing and restored on every path.
    void NapuniMapLag(int lngKomIdIzvor);
    // The source header's Dok_Id and mark, its lines, and the check that the active firm has
    // no scheme of that type (after the warning); false when the copy cannot go on.
    bool IzvorKopije(int lngZhIdIzvor, int& dokId, QString& oznaka, RecordSet& stavke);
    // The mapping for the source firm: rebuilt when the firm changes, filled when empty.
    void PripremiMapLag(int lngKomIdIzvor, const QString& oznaka);

    DBAccess dba_;
    int lngKomIdMapLag_ = -1;  // the source firm rsMapLag was filled for; -1 before any
};

}  // namespace zorel
