#pragma once

class CSVDataFile;

// Base of every configuration row class.
class CSVBase {
public:
    virtual ~CSVBase() = default;

    // Called once for each row after its columns were read, with the file
    // positioned on that row.
    virtual void OnReadRow(CSVDataFile& csvFile) { (void)csvFile; }
};
