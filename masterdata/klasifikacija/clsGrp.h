// clsGrp: the article groups and categories of the firms (Grupe_Roba). One group in the
// variables, the last list in rsLista (the firm's rows with Roditelj, the parent with Null read
// as 0, and Tr_Naziv; ordered by Grp_Red_Br). Look-ups by name, mark and parent search every
// firm's rows and give -1 when nothing is found; the transfer look-ups find a group of the other
// database by name and copy it when it is missing.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

// The list's condition, in place of a condition text: only the given kind, type and ordinal
// (tip below 0, trId and redBr of 0: any).
struct UslovGrupa {
    int tip = -1;
    int trId = 0;
    int redBr = 0;
};

class clsGrp {
  public:
    using Uslov = UslovGrupa;

    ~clsGrp();

    int lngGrpId = 0;
    int lngTip = 0;
    int lngTrId = 0;
    int lngGrpIdRoditelj = 0;
    int lngRbr = 0;
    QString strNaziv;
    QString strOpis;
    QString strOznaka;
    QString strSlika;
    QString strTip;

    RecordSet rsLista;

    void NapuniListu(const Uslov& uslov = {});
    void NapuniListuZaIzborPoGrupama(const Uslov& uslov = {});
    // Only the groups without subgroups.
    void NapuniListuZaIzbor(const Uslov& uslov = {});
    bool PostaviSvojstva(int grpId, bool naServeru = false);
    bool PostaviInicijalneVrednosti();
    // The new Grp_Id; 0 refused (a blank name); -1 on an error.
    int Dodaj(bool uPoslovnuJedinicu = false);
    int Izmeni(int grpId);
    bool Brisi(int grpId);
    int NadjiPoNazivu(const QString& naziv, bool flag = false);
    int NadjiPoNazivuUPoslovnojJedinici(const QString& naziv);
    int NadjiPoOznaci(const QString& oznaka);
    int NadjiPoNazivuINadgrupi(const QString& naziv, int grpIdRoditelj);
    bool ImaPodgrupa(int grpId);
    int NadjiGrpIdUAgenciji(int srvGrpId);
    int NadjiGrpIdKodAkvizitera(int srvGrpId);
    int NadjiGrpIdUPoslovnojJedinicu(int srvGrpId);

  private:
    void lista(const Uslov& uslov, bool listovi);
    bool proveri() const;
    modOpsti::ListaParametara vrednosti() const;

    DBAccess dba_;
};

}  // namespace zorel
