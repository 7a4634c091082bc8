#pragma once
// The file channels of the programs and their customary roles. A plot holds several at
// once (its control file, the data base pair, the HP-GL output, an auxiliary list and a
// text file it writes), so every file that opens a channel takes its number from here.

namespace qvcommon {

// Configuration and control files, the digitizer, the utility's text files.
inline constexpr int kControlChannel = 1;
// The data base pair that a program reads and writes: .NDX and .BSF.
inline constexpr int kIndexChannel = 2;
inline constexpr int kBedChannel = 3;
// The plotter or the HP-GL disk file; in the utility, the output data base's .NDX.
inline constexpr int kPlotChannel = 4;
inline constexpr int kOutputIndexChannel = 4;
// Auxiliary input (.BED, .PRJ, fonts, lists); in the utility, the output .BSF.
inline constexpr int kAuxiliaryChannel = 5;
inline constexpr int kOutputBedChannel = 5;
// Exported and section text files, the editor's plot control file.
inline constexpr int kTextChannel = 6;
// The registration points of a plan view.
inline constexpr int kRegistrationChannel = 7;

}  // namespace qvcommon
