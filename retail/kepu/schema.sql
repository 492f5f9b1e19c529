-- @verzija 1
-- The manual rows of a location's trade record book (KEPU), merged into the book of their
-- location and the year of Kepu_Datum; Kepu_Red_Br is shown in the entry dialog only.
CREATE TABLE KEPU (
    Kepu_Id @ID@,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Kepu_Red_Br INTEGER,
    Kepu_Datum DATETIME,
    Kepu_Opis VARCHAR(500),
    Kepu_Zaduzenje DOUBLE PRECISION DEFAULT 0,
    Kepu_Razduzenje DOUBLE PRECISION DEFAULT 0,
    Kepu_Datum_Uplate DATETIME,
    Kepu_Iznos_Uplate DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_KEPU_Zlg_Datum ON KEPU (Zlg_Id, Kepu_Datum);
