// clsZOOS_BUS: the depreciation calculations' headers for the screens, the straight-line run
// that forms an accounting calculation's lines, and posting. Each call makes its data class and
// releases it; errors are reported under "BUS.Zaglavlja_Obracuna_OS" and give false or 0.
//
// The run writes in one transaction: a header added with its lines (DodajObracun) or the lines
// of one header (FormirajStavkeObracuna) are all written or none is, the first failure
// reported once. It shows nothing: kind 1 takes the asset its caller chose.
#pragma once
#include "assets/obracun/clsZOOS_DAL.h"

namespace zorel {

class clsZOOS_BUS {
  public:
    RecordSet rsVrste;
    RecordSet rsLista;
    RecordSet rsJedno;

    bool IzlistajVrste();
    bool Izlistaj(bool blnKnjigovodstveni, bool blnPoreski);
    bool IzlistajMRS();
    bool IzlistajPoreski();
    bool Vidi(int lngZoosId);
    int Dodaj(const ZaglavljeObracunaOS& z, bool blnKnjigovodstveni, bool blnPoreski);
    bool Izmeni(int lngZoosId, const ZaglavljeObracunaOS& z);
    bool Brisi(int lngZoosId);

    // The lines of header lngZoosId up to its month: for kind 1 the line of asset lngOsId
    // (none for 0), for any other kind one per row of the calculation list, ordinals counting
    // every row. False when a read or a write failed: nothing of the run stays.
    bool FormirajStavkeObracuna(int lngZoosId, int lngOsId = 0);
    // An accounting header added (both book flags as given) with its lines formed, in one
    // transaction; its id, 0 when nothing was written.
    int DodajObracun(const ZaglavljeObracunaOS& z, int lngOsId);
    // The line of the asset standing in rsLista (a calculation list's row, the asset's
    // calculation read or its view) up to dtDatum with ordinal lngRbr; lngAosId > 0: that
    // activity's share (rsAktivnost: the activity as read, none: it is read). False when a read
    // or the write failed; an asset that gets no line is true.
    bool FormirajStavkuObracuna(RecordSet& rsLista, int lngZoosId, const QDateTime& dtDatum,
                                int lngOsId, int lngRbr, int lngAosId,
                                const RecordSet* rsAktivnost = nullptr);
    // The older one-asset computation (no caller): the asset read as at its latest line over
    // all units, the category's depreciation flag, no business-kind shortcut, every type that
    // lowers the quantity lowering it.
    bool FormirajStavkuObracuna_Stari(int lngZoosId, const QDateTime& dtDatum, int lngOsId,
                                      int lngRbr, int lngAosId);

    // The tax book in one transaction, whole or nothing, a failure reported once: the lines of
    // header lngZoosId (kind 1 groups asset by asset, ordinals counting on; every other group
    // one pooled line), one asset's line, and an asset's value for its group's first
    // calculation (writes nothing). NapraviStavkePoreskogObracuna deletes the header's lines
    // (typed ones too) and forms them again; DodajPoreskiObracun adds a tax header and, when
    // asked, forms its lines (its id, 0 when nothing was written).
    bool FormirajStavkePoreskogObracuna(int lngZoosId);
    bool FormirajStavkuPoreskogObracuna(int lngZoosId, const QDateTime& dtDatum, int lngOsId,
                                        int lngRbr);
    double FormirajGrupnuStavkuPoreskogObracuna(int lngZoosId, const QDateTime& dtDatum,
                                                int lngOsId);
    bool NapraviStavkePoreskogObracuna(int lngZoosId);
    int DodajPoreskiObracun(const ZaglavljeObracunaOS& z, bool blnFormiraj);

    // Marks the header posted / unposted in a transaction on the main connection; false, with
    // the header as it was, when the procedure failed. Neither checks the mark first.
    bool ProknjiziObracun(int lngZoosId);
    bool RasknjiziObracun(int lngZoosId);

  private:
    bool knjizi(bool proknjizi, int lngZoosId);
};

}  // namespace zorel
