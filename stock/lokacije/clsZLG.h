// clsZLG: the stock locations (table Zag_Lag). One object holds one location at a time in its
// properties and one list at a time in rsLista.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace zorel {

// Which locations a list shows, in place of a WHERE text: columns from a fixed list, every
// value bound.
struct UslovZLG {
    enum class Obim {
        // The active firm's locations; while blnPrisutan is set the location lngZlgIdNasLager
        // is left out.
        AktivnaFirma,
        // The locations named "Nas lager" of every firm, none left out (the system parameters
        // look the default warehouse up with it).
        NasLagerSvihFirmi,
    };
    // The columns a condition may name.
    enum class Kolona {
        ZlgId,
        RedBr,
        OjId,
        PlId,
        FlId,
        MesId,
        IdDiskont,
        ProdCen,
        TudjaRoba,
        NasLager,
        Veleprodaja,
        Maloprodaja,
        Diskont,
        Komision,
        Magacini,
        Aktivan,
        Finansijski,
        Lokalni,
        Sistemski,
        // Not one column: the location of the value or the one whose discount store it is
        // (Zlg_Id = value OR Zlg_Id_Diskont = value); the operator is not read.
        LagerIliDiskont,
        // Not one column: not a consignment store, or a wholesale one as well (Zlg_Komision = 0
        // OR Zlg_Veleprodaja <> 0); neither the operator nor the value is read.
        NijeKomisionIliVeleprodaja,
        // Not one column: a consignment store or not a retail one (Zlg_Komision <> 0 OR
        // Zlg_Maloprodaja = 0); neither the operator nor the value is read.
        KomisionIliNijeMaloprodaja,
    };
    enum class Op { Jednako, Razlicito, Vece, Manje };
    // One condition. A truth column compares with true or false (stored -1/0; true is any
    // value other than 0); an id column with a number; Null ids count as 0.
    struct Deo {
        Kolona kolona;
        Op op = Op::Jednako;
        QVariant vrednost;
    };

    Obim obim = Obim::AktivnaFirma;
    QVector<Deo> delovi;  // joined with AND

    static Deo jeste(Kolona k) { return {k, Op::Jednako, true}; }
    static Deo nije(Kolona k) { return {k, Op::Jednako, false}; }
    static Deo lagerIliDiskont(int zlgId) { return {Kolona::LagerIliDiskont, Op::Jednako, zlgId}; }
    static Deo nijeKomisionIliVeleprodaja() { return {Kolona::NijeKomisionIliVeleprodaja}; }
    static Deo komisionIliNijeMaloprodaja() { return {Kolona::KomisionIliNijeMaloprodaja}; }
};

class clsZLG {
  public:
    clsZLG();
    ~clsZLG();
    clsZLG(const clsZLG&) = delete;
    clsZLG& operator=(const clsZLG&) = delete;

    RecordSet rsLista;  // the last list filled; empty when the object is created

    // ---- One location. Links that are not set are -1.
    int lngZlgId = 0;
    int lngRbr = 0;
    QString strNaziv;
    int lngPlId = -1;
    QString strPL;
    int lngFlId = -1;
    QString strFl;
    int lngOjId = -1;
    QString strOj;
    int lngMesId = -1;
    QString strMesto;
    QString strMestoOznaka;
    int lngZlgIdDiskont = -1;
    QString strDiskont;
    bool blnProdCen = false;
    bool blnTudjaRoba = false;
    bool blnNasLager = false;
    bool blnVeleprodaja = false;
    bool blnMaloprodaja = false;
    bool blnKomision = false;
    bool blnDiskont = false;
    bool blnMagacini = false;
    bool blnAktivan = false;
    bool blnFinansijski = false;
    bool blnLokalni = false;
    QString strAdresa;

    // A new location: links -1, the next Zlg_Red_Br of the firm, texts empty, "Nas lager",
    // "Aktivan" and "Lokalni" set, the other flags clear. lngZlgIdDiskont, strDiskont and
    // strFl keep their values. False on an error.
    bool PostaviInicSvojstva();

    // Loads one location with the names of its links. False when it does not exist or on an
    // error; the properties are then cleared (as after construction), so a caller that goes on
    // works on no location.
    bool PostaviSvojstva(int lngZlgId);
    // The location's own columns only; the name properties keep their values.
    bool PostaviElementarnaSvojstva(int lngZlgId);
    // One location of the transfer database (without its person and place label).
    bool PostaviSvojstvaZaPrenos(int lngZlgId);

    // ---- Lists into rsLista. A failure shows "Gre{ka pri osve`avanju." (title "Lager"),
    // leaves rsLista as it was and returns false.

    // The locations with their partner, person, unit and place, ordered by Zlg_Red_Br.
    bool NapuniListu(const UslovZLG& uslov = {});
    // The firm's consignment locations of own goods held outside the firm.
    bool NapuniListuZaPromenuCenaKomisionara();
    // The chooser's list: the firm's active locations and the caller's conditions, ordered by
    // Oj_Id and Zlg_Red_Br, with Izbor true on every row. strTip has no effect.
    bool NapuniListuZaIzbor(QString& strTip, const QVector<UslovZLG::Deo>& uslov = {});
    // The firm's active locations with a stock-card movement in the year before intGodina.
    bool NapuniListuZaPS(int intGodina);
    // Every location of the transfer database, ordered by Zlg_Red_Br.
    bool NapuniListuNaServeruZaPrenos();

    // ---- Records
    // The new Zlg_Id; -1 on an error. A retail location is always stored at selling price.
    int Dodaj();
    // The Zlg_Id of the changed row; -1 on an error or when no such (non-system) row exists.
    int Izmeni(int lngZlgId);
    // True when the row was deleted; false on an error (a location in use) or for a system row.
    bool Brisi(int lngZlgId);

    // ---- Questions
    int DajTipLagera(int lngZlgId) const;
    bool ImaRobe(int lngZlgId);
    bool ImaRobeUMagacinima(int lngZlgId) const;
    bool ImaViseTipovaULageru(int lngZlgId);

    // ---- Look-ups: an id, -1 when none; 0 after a reported error.
    int NadjiZlgIdPoRednomBroju(int lngRbr, bool blnZaPrenos, int lngKomIdServer);
    int NadjiZlgIdPoNazivu(const QString& strNaziv, bool blnZaPrenos, int lngKomIdServer);
    // The location whose discount store this is; 0 when none.
    int NadjiZlgIdIzvorZaDiskont(int lngZlgIdDiskont);
    // The location that supplies the discount store with the article; -1 when none, 0 after
    // an error.
    int NadjiZlgIdIzvorZaDiskontPoRobi(int lngZlgIdDiskont, int lngRobId);

    // ---- Copies between the working and the transfer database, matched by Zlg_Red_Br.
    int NadjiZlgIdNaServeruZaPrenos(int lngZlgId, int lngKomIdServer);
    int NapraviLagerNaServeruZaPrenos(int lngZlgId, int lngKomIdServer);
    int NadjiZlgIdUAgenciji(int lngZlgIdPrenos, const QString& strNaziv = {});
    int NapraviLagerUAgenciji(int lngZlgIdPrenos);

  private:
    bool napuni(const QString& procedura, const modOpsti::ListaParametara& l, bool zaPrenos);
    bool ucitaj(RecordSet& rs, bool saImenima, bool saOsobom);
    void ocisti();
    int upisi(bool nov, int lngZlgId);
    int napraviKopiju(bool naPrenos, int lngKomId);
    DBAccess dba_;
};

}  // namespace zorel
