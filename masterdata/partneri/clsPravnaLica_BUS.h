// clsPravnaLica_BUS: the legal persons, their kinds, types, owners and business units, and the
// partner pick lists. Every member that goes through the data layer uses a new clsPravnaLica_DAL.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/partneri/PravnoLice.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

namespace zorel {

class clsPravnaLica_BUS {
  public:
    // The program-wide instance the partner choosers share, so that their pick lists survive
    // between openings.
    static clsPravnaLica_BUS& deljeni();

    // ---- The pick lists: each re-read only when stale, never read, or forced.
    RecordSet rsIzborBanaka;
    RecordSet rsIzbor;
    RecordSet rsIzborDomaci;
    RecordSet rsIzborInostrani;
    RecordSet rsIzborInoBanke;
    RecordSet rsIzborBanakaSaTR;
    RecordSet rsIzborSaTR;
    RecordSet rsIzborDomacihPLFL;
    RecordSet rsIzborInostranihPLFL;
    RecordSet rsIzborPLFL;
    RecordSet rsIzborPLFLSaTR;
    void IzborBanaka(bool& blnIzvuciIzBaze);
    void Izbor(bool& blnIzvuciIzBaze);
    void IzborDomacih(bool& blnIzvuciIzBaze);
    void IzborInostranih(bool& blnIzvuciIzBaze);
    void IzborInostranihBanaka(bool& blnIzvuciIzBaze);
    void IzborBanakaSaTR(bool& blnIzvuciIzBaze);
    void IzborSaTR(bool& blnIzvuciIzBaze);
    void IzborDomacihPLFL(bool& blnIzvuciIzBaze);
    void IzborInostranihPLFL(bool& blnIzvuciIzBaze);
    void IzborPLFL(bool& blnIzvuciIzBaze);
    void IzborPLFLSaTR(bool& blnIzvuciIzBaze);

    // ---- The record, its lists, kinds, types, owners and business units.
    clsPravnaLica_BUS() = default;
    // Closes the record sets it filled.
    ~clsPravnaLica_BUS();
    clsPravnaLica_BUS(const clsPravnaLica_BUS&) = delete;
    clsPravnaLica_BUS& operator=(const clsPravnaLica_BUS&) = delete;

    RecordSet rsVrste;     // IzlistajVrste
    RecordSet rsPodVrste;  // IzlistajPodvrste
    RecordSet rsLista;     // the last partner list asked for
    RecordSet rsJedno;     // Vidi
    RecordSet rsVlasnici;  // IzlistajVlasnike
    RecordSet rsPJLista;   // IzlistajPoslovneJedinice, IzlistajPoslovneJediniceZaIzbor
    RecordSet rsPJJedna;   // VidiPoslovnuJedinicu
    RecordSet rsTipovi;    // IzlistajTipove
    RecordSet rsTip;       // VidiTip

    // Lists and views: true unless an error was reported; a failed procedure leaves the set
    // without rows.
    bool IzlistajVrste();
    // strTip "kupci" or "dobavljaci", for the active firm.
    bool IzlistajZaIOS(const QString& strTip);
    bool IzlistajPodvrste(int lngVplId);
    bool Izlistaj_Sa_TR(bool blnBanka);
    bool Izlistaj(bool blnBanka = false);
    bool IzlistajDomace();
    bool IzlistajInostrane();
    bool IzlistajInostraneBanke();
    bool IzlistajAdresar();
    bool Vidi(int lngPlId);
    // The new Pl_Id; -1 when none came back or after an error of its own, 0 after the data
    // layer's error. An activity code longer than 15 characters is dropped, the house number cut
    // to 10.
    int Dodaj(const PravnoLice& z);
    // The values unchanged; false when the change failed. A change of the active firm's own
    // legal person reads the active firm again.
    bool Izmeni(int lngPlId, const PravnoLice& z);
    // False when the delete failed (for example a partner still referred to).
    bool Brisi(int lngPlId);
    // The printable phones: "Fax: C; Telefon: A, B" (types by name, in the language, 0: the
    // interface language); with a contact person only that person's phones. Empty when none.
    QString DajTelefoneKaoString(int lngPlId, int lngJzIdParametar, int lngFlIdKontaktOsoba);
    // What DajTelefoneKaoString(lngPlId, lngJzIdParametar, 0) gives, for every partner from
    // one read.
    std::function<QString(int lngPlId)> DajTelefoneSvihKaoString(int lngJzIdParametar);
    bool Izlistaj_PLFL_Sa_TR();
    // bytIno: 0 domestic, 1 foreign, 2 all.
    bool Izlistaj_PLFL(int bytIno);
    // The new owner id; -1 after an error of its own, 0 after the data layer's.
    int DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr);
    bool IzlistajVlasnike(int lngPlId);
    bool BrisiVlasnika(int lngVlId);
    // Business units, on the transfer database when blnNaServeru. The add gives the new Pj_Id,
    // 0 after a reported error.
    int DodajPoslovnuJedinicu(int lngPlId, int lngMesId, int lngRedBr, const QString& strNaziv,
                              const QString& strAdresa, const QString& strTelefon,
                              const QString& strKontaktOsoba, bool blnNaServeru);
    bool IzmeniPoslovnuJedinicu(int lngPjId, int lngMesId, int lngRedBr, const QString& strNaziv,
                                const QString& strAdresa, const QString& strTelefon,
                                const QString& strKontaktOsoba);
    // These two give no status (false); callers test the rows of rsPJLista.
    bool IzlistajPoslovneJedinice(int lngPlId, bool blnNaServeru = false);
    bool IzlistajPoslovneJediniceZaIzbor(int lngPlId, bool blnNaServeru = false);
    // True when the unit was read (rsPJJedna on its row); false for 0, a missing id or an
    // ignored error, rsPJJedna then without rows.
    bool VidiPoslovnuJedinicu(int lngPjId, bool blnNaServeru = false);
    bool BrisiPoslovnuJedinicu(int lngPjId);
    bool IzlistajTipove();
    bool VidiTip(int lngTplId);
    // The new Tpl_Id; -1 after an error of its own, 0 after the data layer's.
    int DodajTip(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiTip(int lngTplId);

    // The place of that name and postal code, added when there is none (0 for an empty name);
    // the stand-in card's place until the place chooser exists.
    int DajIdMesta(const QString& strNaziv, const QString& strPostanskiBroj);

    // ---- The partner register (clsPravnaLica_BUS_Registar.cpp).
    // Gives the partners, in the given order, the codes "00001", "00002", ... (the position
    // padded to five digits), one bound statement each, in one transaction: every code or none.
    // False after a reported error (the transaction is then rolled back).
    bool Resifriraj(const QVector<int>& plIds);

    // ---- The registration form "Obrazac ERP" (clsPravnaLica_BUS_ERP.cpp).
    // The texts of rptERP's objects for one legal person, by object name: one character per box
    // counted from the value's right end, names and addresses in YUSCII; empty when the partner
    // is not found.
    QHash<QString, QString> PopuniERP_Obrazac(int lngPlId);
    // rptERP for the partner in the report viewer; with 0 the partner chooser first.
    void Odstampaj_ERP_Obrazac(int lngPlId);

    // ---- Look-ups by key and the mappings to and from the transfer database
    // (clsPravnaLica_BUS_Prenos.cpp). A partner is matched by Pl_PIB, a unit by its partner's
    // Pl_PIB and Pj_Red_Br. The look-ups give the id, 0 when there is none and -1 after a
    // reported error. The mappings give the id on the other side (created when missing), 0 when
    // there is nothing to map, -1 when it cannot be created or a step failed; a failed step stops
    // the mapping, so nothing is created twice.
    int DajIDPoPIBu(const QString& strPIB, bool blnZaPrenos = false);
    int DajIdPoStarojSifri(const QString& strStaraSifra);
    // The bank whose old code is the three-digit bank code of its accounts.
    int DajIdBankePoStarojSifri(const QString& strStaraSifra);
    int DajPjIdPoRednomBroju(int lngPlId, int lngRedBr, bool blnZaPrenos = false);
    // rsJedno / rsLista from the transfer database; false after a reported error.
    bool VidiNaServeruZaPrenos(int srv_lngPlId);
    bool IzlistajNaServeruZaPrenos(bool blnBanka);
    // The partner added on the transfer database, texts cut to their width, the auxiliary code
    // to 15 and without the health insurer's number: the new Pl_Id there, -1 when none came back
    // or after a reported error.
    int DodajNaServerZaPrenos(const PravnoLice& z);
    int NadjiPlIdNaServeruZaPrenos(int lngPlId);
    // From now on each place and municipality that this object's mappings onto the transfer
    // database meet is looked up (or made) there once and its id there kept: for one run of
    // many partners onto one database, which the object does not outlive.
    void PamtiMestaNaServeruZaPrenos() { pamtiMesta_ = true; }
    int NadjiPlIdUAgenciji(int srv_lngPlId);
    int NadjiPjIdNaServeru(int agn_lngPjId);
    int NadjiPjIdUAgenciji(int srv_lngPjId);
    // As NadjiPjIdUAgenciji, but a unit whose place cannot be mapped is not created (0).
    int NadjiPjIdKodProdavca(int srv_lngPjId);

  private:
    // The partner's row as Vidi read it.
    int NapraviPravnoLiceNaServeruZaPrenos(const RecordSet& pl);
    // clsMesta's and clsOpstine's mappings onto the transfer database, kept when asked.
    int mestoNaServeruZaPrenos(int lngMesId);
    int opstinaNaServeruZaPrenos(int lngOpsId, bool* greska);
    int NapraviPravnoLiceUAgenciji(int srv_lngPlId);
    int NapraviPoslovnuJedinicuNaServeru(int srv_lngPlId, int agn_lngPjId);
    int NapraviPoslovnuJedinicuUAgenciji(int lngPlId, int srv_lngPjId);
    int NapraviPoslovnuJedinicuKodProdavca(int lngPlId, int srv_lngPjId);
    // The two unit mappings from the transfer database.
    int nadjiPjIdSaServera(int srv_lngPjId, bool blnKodProdavca);

  public:
    // ---- Payment references under model 97 (masterdata/placanja/PozivNaBroj.cpp). Each loads
    // the partner first (rsJedno); an empty strOpsSifra means the partner's own municipality's
    // code. Control digits are two characters, 02 to 98. A failure shows the error box and gives
    // an empty text.
    QString DajBrojModela(int lngPlId, const QString& strOpsSifra);
    QString DajVelikiBrojModela(int lngPlId, const QString& strOpsSifra, const QString& strSufiks);
    // Control digits, municipality code and tax number; "<niste uneli op{tinu>" (for display)
    // when no code is passed and the partner has no municipality.
    QString DajKontrolniBroj(int lngPlId, const QString& strOpsSifra);
    // The reference of a public-revenue payee, from the debit account of the payroll posting
    // scheme line of element lngSopId; empty when there is none.
    QString DajPozivNaBrojZaJP(int lngPlId, int lngSopId);
    // ---- (end of the transfer look-ups)

  private:
    // Fills the list through the named data-layer member; false after an error.
    bool OsveziListuZaIzbor(RecordSet& lista, const char* clan, bool blnIzvuciIzBaze);
    // Copies the legal persons the selection database lacks into it.
    void PrenesiNovaPravnaLicaZaIzbor(const QString& glavni, const QString& zaIzbor,
                                      int najveciGlavni, int najveciZaIzbor);

    DBAccess dba_;
    bool pamtiMesta_ = false;
    QHash<int, int> mestaNaServeru_, opstineNaServeru_;  // local id: id there
};

}  // namespace zorel
