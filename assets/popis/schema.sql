-- @verzija 1
-- The stocktakings of fixed assets: a header per count of the firm on a date, optionally of one
-- organisational unit and one location, with one line per counted asset (an asset may stand
-- twice). The lines go with their header.
CREATE TABLE Zag_Popis_OS (
    Zpos_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Los_Id INTEGER REFERENCES Lokacije_OS,
    Zpos_Red_Br INTEGER,
    Zpos_Datum DATETIME
);
CREATE INDEX IX_Zag_Popis_OS_Kom ON Zag_Popis_OS (Kom_Id, Zpos_Red_Br);
CREATE TABLE Stv_Popis_OS (
    Spos_Id @ID@,
    Zpos_Id INTEGER NOT NULL REFERENCES Zag_Popis_OS ON DELETE CASCADE,
    Os_Id INTEGER NOT NULL REFERENCES Osnovna_Sredstva,
    Spos_Stanje_Knj DOUBLE PRECISION DEFAULT 0,
    Spos_Stanje_Popis DOUBLE PRECISION DEFAULT 0,
    Spos_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Popis_OS_Zpos ON Stv_Popis_OS (Zpos_Id);
