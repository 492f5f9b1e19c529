-- @verzija 1
-- The fixed assets of a firm and the movements their state on a date is made of: the
-- depreciation calculations, the activities and the location changes. Every reference is a
-- declared key (an unset one stored as Null).
CREATE TABLE Osnovna_Sredstva (
    Os_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Amgr_Id INTEGER REFERENCES Amortizacione_Grupe,
    Ampgr_Id INTEGER REFERENCES Amortizacione_Poreske_Grupe,
    Va_Id INTEGER REFERENCES Vrste_Amortizacija,
    Stos_Id INTEGER REFERENCES Status_OS,
    Kaos_Id INTEGER REFERENCES Kategorije_OS,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Kon_Id INTEGER REFERENCES Konta,
    Los_Id INTEGER REFERENCES Lokacije_OS,
    Jm_Id INTEGER REFERENCES Jedinice_Mere,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Os_Red_Br INTEGER,
    Os_Inventarni_Broj VARCHAR(20),
    Os_Inventarni_Broj_Do VARCHAR(20),
    Os_Naziv VARCHAR(100),
    Os_Stopa_Amortizacije DOUBLE PRECISION DEFAULT 0,
    Os_Vek_Trajanja INTEGER DEFAULT 0,
    Os_Degresivni_Koeficijent DOUBLE PRECISION DEFAULT 0,
    Os_Kolicina INTEGER DEFAULT 0,
    Os_Datum_Nabavke DATETIME,
    Os_Broj_Racuna VARCHAR(30),
    Os_Fakturna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Os_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Os_Trenutna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Os_Otpisana_Vrednost DOUBLE PRECISION DEFAULT 0,
    Os_Do_5g INTEGER DEFAULT 0
);
CREATE INDEX IX_Osnovna_Sredstva_Kom ON Osnovna_Sredstva (Kom_Id, Os_Red_Br);
CREATE INDEX IX_Osnovna_Sredstva_Inventarni ON Osnovna_Sredstva (Kom_Id, Os_Inventarni_Broj);
-- A calculation of the accounting book (Zoos_Poreski 0) or of the tax book (1).
CREATE TABLE Zaglavlja_Obracuna_OS (
    Zoos_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vro_Id INTEGER,
    Zoos_Rbr INTEGER,
    Zoos_Br_Dok VARCHAR(15),
    Zoos_Mesec DATETIME,
    Zoos_Datum DATETIME,
    Zoos_Prosecna_Plata DOUBLE PRECISION DEFAULT 0,
    Zoos_Napomena VARCHAR(150),
    Zoos_Knjigovodstveni INTEGER DEFAULT 0,
    Zoos_Poreski INTEGER DEFAULT 0,
    Zoos_Proknjizeno INTEGER DEFAULT 0
);
CREATE INDEX IX_Zaglavlja_Obracuna_OS_Kom ON Zaglavlja_Obracuna_OS (Kom_Id, Zoos_Poreski);
-- A pooled tax item has no asset (Os_Id Null) and names its tax group.
CREATE TABLE Stavke_Obracuna_OS (
    Soos_Id @ID@,
    Zoos_Id INTEGER NOT NULL REFERENCES Zaglavlja_Obracuna_OS ON DELETE CASCADE,
    Os_Id INTEGER REFERENCES Osnovna_Sredstva,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Ampgr_Id INTEGER REFERENCES Amortizacione_Poreske_Grupe,
    Soos_Rbr INTEGER,
    Soos_Od DATETIME,
    Soos_Do DATETIME,
    Soos_Broj_Meseci INTEGER DEFAULT 0,
    Soos_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Soos_Otpisana_Vrednost DOUBLE PRECISION DEFAULT 0,
    Soos_Amortizacija DOUBLE PRECISION DEFAULT 0,
    Soos_Kolicina INTEGER DEFAULT 0,
    Soos_Stopa DOUBLE PRECISION DEFAULT 0,
    Soos_Koef DOUBLE PRECISION DEFAULT 0,
    Soos_Rev_Nabavne_Vrednosti DOUBLE PRECISION DEFAULT 0,
    Soos_Rev_Otpisane_Vrednosti DOUBLE PRECISION DEFAULT 0,
    Soos_Efekat_Revalorizacije DOUBLE PRECISION DEFAULT 0,
    Soos_Sadasnja_Vrednost DOUBLE PRECISION DEFAULT 0,
    Soos_Pocetni_Saldo DOUBLE PRECISION DEFAULT 0,
    Soos_Pribavljena_Sredstva DOUBLE PRECISION DEFAULT 0,
    Soos_Otudjena_Sredstva DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stavke_Obracuna_OS_Zoos ON Stavke_Obracuna_OS (Zoos_Id);
CREATE INDEX IX_Stavke_Obracuna_OS_Os ON Stavke_Obracuna_OS (Os_Id, Soos_Do);
CREATE TABLE Aktivnosti_OS (
    Aos_Id @ID@,
    Taos_Id INTEGER NOT NULL REFERENCES Tipovi_Aktivnosti_OS,
    Os_Id INTEGER NOT NULL REFERENCES Osnovna_Sredstva,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Aos_Red_Br INTEGER,
    Aos_Datum DATETIME,
    Aos_Kolicina INTEGER DEFAULT 0,
    Aos_Vrednost DOUBLE PRECISION DEFAULT 0,
    Aos_Inventarni_Broj VARCHAR(20),
    Aos_Inventarni_Broj_Do VARCHAR(20),
    Aos_Napomena VARCHAR(250),
    Aos_Proknjizeno INTEGER DEFAULT 0,
    Aos_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Aos_Otpisana_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zoos_Id INTEGER REFERENCES Zaglavlja_Obracuna_OS
);
CREATE INDEX IX_Aktivnosti_OS_Os ON Aktivnosti_OS (Os_Id, Aos_Datum);
CREATE INDEX IX_Aktivnosti_OS_Taos ON Aktivnosti_OS (Taos_Id);
CREATE TABLE Promene_Lokacija_OS (
    Plos_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Os_Id INTEGER NOT NULL REFERENCES Osnovna_Sredstva,
    Oj_Id_Izvor INTEGER REFERENCES Organizacione_Jedinice,
    Oj_Id_Ponor INTEGER REFERENCES Organizacione_Jedinice,
    Los_Id_Izvor INTEGER REFERENCES Lokacije_OS,
    Los_Id_Ponor INTEGER REFERENCES Lokacije_OS,
    Plos_Red_Br INTEGER,
    Plos_Br_Dok VARCHAR(30),
    Plos_Datum DATETIME,
    Plos_Kolicina INTEGER DEFAULT 0,
    Plos_Napomena VARCHAR(250),
    Plos_Proknjizeno INTEGER DEFAULT 0,
    Plos_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Plos_Otpisana_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Promene_Lokacija_OS_Os ON Promene_Lokacija_OS (Os_Id, Plos_Datum);
-- @verzija 2
-- A calculation's lines read from indexes alone: the state's sums and each asset's latest line
-- per asset and unit, the tax book's few lines per header and asset.
DROP INDEX IX_Stavke_Obracuna_OS_Os;
CREATE INDEX IX_Stavke_Obracuna_OS_Os ON Stavke_Obracuna_OS (Os_Id, Oj_Id, Soos_Do, Zoos_Id,
    Soos_Amortizacija);
DROP INDEX IX_Stavke_Obracuna_OS_Zoos;
CREATE INDEX IX_Stavke_Obracuna_OS_Zoos ON Stavke_Obracuna_OS (Zoos_Id, Os_Id);
-- @verzija 3
-- Each asset's latest line found by seeking its lines by end, newest first.
CREATE INDEX IX_Stavke_Obracuna_OS_Kraj ON Stavke_Obracuna_OS (Os_Id, Soos_Do, Zoos_Id);
