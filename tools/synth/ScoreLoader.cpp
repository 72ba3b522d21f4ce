/*
 * Turns the JSON text of a score into a ScoreDef, in which names have become indices and each row
 * token a Cell. Sections are loaded in dependency order: instruments, then the channels that play
 * them, then patterns written against those channels, then the order that lists patterns. Each
 * stage leaves a name-to-index map for the next, so a name that was not declared is reported at
 * the field that uses it. The playing time is checked last, when both the patterns and their order
 * are known.
 */
#include "synth/ScoreLoader.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "synth/JsonText.h"
#include "synth/NoteName.h"
#include "synth/ParamReader.h"
#include "synth/VoiceLoader.h"

namespace vorn::synth {

namespace {

// CheckLength compares against this, but its message spells the number out, so change both
// together.
constexpr double kMaxScoreSeconds = 600.0;

// What a channel can play: one instrument for notes, or a kit of letters for drum hits.
struct ChannelPlays {
    // Stays -1 for a kit channel; ParseToken tells the two sorts of channel apart by the sign.
    int instrument = -1;
    std::map<std::string, int> kit;
};

// Serves a single Load: the sections append to m_Score and the maps, so a second call would add
// everything again.
class ScoreLoader {
public:
    ScoreLoader(const std::string& text, const std::string& fileName)
        : m_File(fileName), m_Root(ParseJsonText(text, fileName)) {}

    // The four section loaders must keep this order, because each looks names up in maps that the
    // earlier ones filled.
    ScoreDef Load() {
        ParamReader r(m_Root, m_File, "");
        r.OptionalString("comment");
        m_Score.bpm = r.RequiredNumber("bpm", 20.0, 400.0);
        m_Score.rowsPerBeat = r.Integer("rows_per_beat", 4, 1, 16);
        m_Score.swing = r.Number("swing", 0.0, 0.0, 0.5);
        m_Score.gain = r.Number("gain", 1.0, 0.0, 10.0);
        m_Score.stereo = r.Bool("stereo", true);
        // The lower bound of 0 keeps the cast to unsigned from wrapping.
        m_Score.seed = static_cast<uint64_t>(r.Integer("seed", 1, 0, 1 << 30));
        LoadInstruments(r);
        LoadChannels(r);
        LoadPatterns(r);
        LoadOrder(r);
        r.Finish();
        CheckLength(r);
        return m_Score;
    }

private:
    void LoadInstruments(ParamReader& r) {
        for (auto& [name, reader] : r.ObjectMembers("instruments")) {
            Instrument instrument;
            instrument.name = name;
            instrument.gain = reader.Number("gain", 1.0, 0.0, 10.0);
            instrument.oneshot = reader.Bool("oneshot", false);
            std::vector<ParamReader> voices = reader.ObjectArray("voices");
            if (voices.empty()) reader.FailAt(reader.FieldPath("voices"), "needs at least one voice");
            for (ParamReader& voice : voices)
                instrument.voices.push_back(LoadVoice(voice, VoiceUse::Instrument));
            reader.Finish();
            // Taken before the push_back, so the current size is the index this instrument is
            // about to get.
            m_InstrumentIndex[name] = static_cast<int>(m_Score.instruments.size());
            m_Score.instruments.push_back(std::move(instrument));
        }
        if (m_Score.instruments.empty()) r.FailAt("instruments", "needs at least one instrument");
    }

    // The caller passes the path to blame, since the name may come from a channel's "instrument"
    // field or from a single kit letter. Reading it->second relies on FailAt not returning.
    int FindInstrument(ParamReader& r, const std::string& fieldPath, const std::string& name) {
        auto it = m_InstrumentIndex.find(name);
        if (it == m_InstrumentIndex.end()) r.FailAt(fieldPath, "no instrument is called \"" + name + "\"");
        return it->second;
    }

    void LoadChannels(ParamReader& r) {
        for (auto& [name, reader] : r.ObjectMembers("channels")) {
            ChannelDef channel;
            channel.name = name;
            channel.gain = reader.Number("gain", 1.0, 0.0, 10.0);
            channel.pan = reader.Number("pan", 0.0, -1.0, 1.0);
            // Without an "echo" object the channel keeps EchoDef's zeros for time, feedback and
            // mix.
            if (auto echo = reader.OptionalChild("echo")) {
                channel.echo.time = echo->RequiredNumber("time", 0.001, 5.0);
                channel.echo.feedback = echo->Number("feedback", 0.0, 0.0, 0.95);
                channel.echo.mix = echo->RequiredNumber("mix", 0.0, 1.0);
                echo->Finish();
            }
            ChannelPlays plays;
            const bool hasInstrument = reader.Has("instrument");
            const bool hasKit = reader.Has("kit");
            // Equal flags mean that both fields are present or that neither is; a channel must
            // have exactly one.
            if (hasInstrument == hasKit) {
                reader.Fail("needs either \"instrument\" (for notes) or \"kit\" (letters for drum hits)");
            }
            if (hasInstrument) {
                plays.instrument = FindInstrument(reader, reader.FieldPath("instrument"),
                                                  reader.RequiredString("instrument"));
            } else {
                for (auto& [letter, instrument] : reader.StringMembers("kit")) {
                    const std::string path = reader.FieldPath("kit") + "." + letter;
                    // A kit letter with one of these names could never be played: ParseToken takes
                    // "." and "-" before it looks at the kit, LoadPatterns skips "|", and anything
                    // after a colon is read as the volume. The letter "x" is allowed, because a
                    // kit channel looks its letters up before "x" gets its special meaning.
                    if (letter == "." || letter == "-" || letter == "|" ||
                        letter.find(':') != std::string::npos) {
                        reader.FailAt(path, "this name is reserved in patterns; pick another");
                    }
                    plays.kit[letter] = FindInstrument(reader, path, instrument);
                }
            }
            reader.Finish();
            // The index, m_Plays and m_Score.channels must advance together, because LoadPatterns
            // uses the one index for both lists.
            m_ChannelIndex[name] = static_cast<int>(m_Score.channels.size());
            m_Plays.push_back(std::move(plays));
            m_Score.channels.push_back(std::move(channel));
        }
        if (m_Score.channels.empty()) r.FailAt("channels", "needs at least one channel");
    }

    // One row token: ".", "-", a note name, "x", or a kit letter, optionally ":velocity".
    Cell ParseToken(ParamReader& pattern, const std::string& path, int row, const std::string& token,
                    const ChannelPlays& plays) {
        // Rows count from 0 in the code but from 1 in messages.
        const std::string where = "row " + std::to_string(row + 1) + ": ";
        Cell cell;
        // A default Cell already means Continue, with no instrument.
        if (token == ".") return cell;
        if (token == "-") {
            cell.kind = Cell::Kind::Off;
            return cell;
        }
        std::string head = token;
        // Splits at the first colon, so "C4:0.5" gives head "C4" and velocity 0.5. The number must
        // use up the whole tail: "C4:", "C4:0.5x" and "C4:1:2" all fail. Without a colon the
        // velocity stays 1.0.
        if (const size_t colon = token.find(':'); colon != std::string::npos) {
            head = token.substr(0, colon);
            const std::string tail = token.substr(colon + 1);
            const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), cell.velocity);
            if (ec != std::errc() || end != tail.data() + tail.size() || cell.velocity < 0.0 ||
                cell.velocity > 4.0) {
                pattern.FailAt(
                    path, where + "\"" + token + "\": the volume after ':' must be a number from 0 to 4");
            }
        }
        cell.kind = Cell::Kind::Note;
        // Kit hits leave freq at 0, which selects the instrument's fixed pitch, so the instrument
        // must have one.
        if (plays.instrument < 0) {
            auto it = plays.kit.find(head);
            if (it == plays.kit.end()) {
                pattern.FailAt(path, where + "\"" + head + "\" is not in this channel's kit");
            }
            cell.instrument = it->second;
            RequireOwnPitch(pattern, path, where, head, cell.instrument);
            return cell;
        }
        cell.instrument = plays.instrument;
        // On a note channel "x" strikes the instrument without naming a pitch, so freq stays 0
        // here too.
        if (head == "x") {
            RequireOwnPitch(pattern, path, where, head, cell.instrument);
            return cell;
        }
        const std::optional<double> freq = NoteFrequency(head);
        if (!freq) {
            pattern.FailAt(
                path, where + "\"" + head +
                          "\" is not a note (use a note like C4, F#3, Bb5, or x, . for continue, - for off)");
        }
        cell.freq = *freq;
        return cell;
    }

    // Guards cells whose freq is 0. Such a cell offers no base pitch for a voice to transpose, so
    // every voice of the instrument has to bring its own; one without is enough to refuse the
    // token.
    void RequireOwnPitch(ParamReader& pattern, const std::string& path, const std::string& where,
                         const std::string& head, int instrument) {
        for (const VoiceDef& voice : m_Score.instruments[instrument].voices) {
            if (!HasOwnPitch(voice)) {
                pattern.FailAt(path,
                               where + "\"" + head + "\" plays instrument \"" +
                                   m_Score.instruments[instrument].name +
                                   "\" at its own pitch, but one of its voices has no \"freq\" or \"note\"");
            }
        }
    }

    void LoadPatterns(ParamReader& r) {
        for (auto& [name, reader] : r.ObjectMembers("patterns")) {
            Pattern pattern;
            pattern.name = name;
            // Sized for all channels up front, so a channel the pattern does not mention keeps an
            // empty list, which means silence.
            pattern.channels.resize(m_Score.channels.size());
            std::string firstPath;
            for (auto& [channelName, text] : reader.OwnTextMembers()) {
                const std::string path = reader.FieldPath(channelName);
                auto channel = m_ChannelIndex.find(channelName);
                if (channel == m_ChannelIndex.end())
                    reader.FailAt(path, "no channel is called \"" + channelName + "\"");
                std::vector<Cell>& cells = pattern.channels[channel->second];
                std::istringstream tokens(text);
                std::string token;
                while (tokens >> token) {
                    if (token == "|") continue;  // bar lines, for the reader's eye
                    // The size before the push is the row number, and skipped bar lines do not
                    // count: in "C4 . | - x" the "x" is row index 3, reported as row 4.
                    cells.push_back(ParseToken(reader, path, static_cast<int>(cells.size()), token,
                                               m_Plays[channel->second]));
                }
                // A text of nothing but bar lines ends here. Letting it through would also confuse
                // the test below, where 0 rows means that no channel has set the length yet.
                if (cells.empty()) reader.FailAt(path, "has no rows");
                // The first channel read sets the pattern's length, and the others must match it.
                // Its path is kept so that the message can name both sides of a mismatch.
                if (pattern.rows == 0) {
                    pattern.rows = static_cast<int>(cells.size());
                    firstPath = path;
                } else if (static_cast<int>(cells.size()) != pattern.rows) {
                    reader.FailAt(path, "has " + std::to_string(cells.size()) + " rows, but " + firstPath +
                                            " has " + std::to_string(pattern.rows));
                }
            }
            if (pattern.rows == 0) reader.Fail("needs at least one channel's rows");
            m_PatternIndex[name] = static_cast<int>(m_Score.patterns.size());
            m_Score.patterns.push_back(std::move(pattern));
        }
        if (m_Score.patterns.empty()) r.FailAt("patterns", "needs at least one pattern");
    }

    // Turns pattern names into indices. A pattern may appear many times in the order, and each
    // entry refers to the same stored Pattern.
    void LoadOrder(ParamReader& r) {
        const std::vector<std::string> order = r.StringArray("order");
        if (order.empty()) r.FailAt("order", "needs at least one pattern name");
        for (size_t i = 0; i < order.size(); ++i) {
            auto it = m_PatternIndex.find(order[i]);
            if (it == m_PatternIndex.end()) {
                r.FailAt("order[" + std::to_string(i) + "]", "no pattern is called \"" + order[i] + "\"");
            }
            m_Score.order.push_back(it->second);
        }
        // The loop must start at an existing entry: with three entries the range is 0 to 2. The
        // check for an empty order above keeps the upper bound from becoming -1.
        m_Score.loop = r.Integer("loop", 0, 0, static_cast<int>(order.size()) - 1);
    }

    // Adds up the rows of every order entry, repeats included, and converts them to seconds: 64
    // rows at 120 bpm and 4 rows per beat last 64 * 60 / 480 = 8 s. The second copy of the loop
    // that a score with an intro gets when rendered is not counted.
    void CheckLength(ParamReader& r) {
        long long rows = 0;
        for (int index : m_Score.order) rows += m_Score.patterns[index].rows;
        const double seconds = rows * 60.0 / (m_Score.bpm * m_Score.rowsPerBeat);
        if (seconds > kMaxScoreSeconds) {
            r.FailAt("order", "plays for " + std::to_string(static_cast<int>(seconds)) +
                                  " s; a score may last at most 600 s");
        }
    }

    std::string m_File;
    nlohmann::json m_Root;
    ScoreDef m_Score;
    // This map and the two below hold positions in the matching lists of m_Score, which only grow,
    // so an index stays valid once given.
    std::map<std::string, int> m_InstrumentIndex;
    std::map<std::string, int> m_ChannelIndex;
    std::map<std::string, int> m_PatternIndex;
    // Parallel to m_Score.channels. It is needed only while loading, because each note Cell
    // carries its own instrument index afterwards.
    std::vector<ChannelPlays> m_Plays;
};

}  // namespace

// A fresh loader for each call, so nothing carries over from one score to the next.
ScoreDef ParseScore(const std::string& text, const std::string& fileName) {
    return ScoreLoader(text, fileName).Load();
}

}  // namespace vorn::synth
