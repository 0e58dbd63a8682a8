// The document stage of a binary download with a full instrument memory
// (65,535 loop/RCD blocks): decoding every block, building the address tree
// and writing it into the download file, as the binary road does once all
// blocks are read. The worst case gives every block its own fuse address;
// the baseline stores every block under one address, where building the
// tree costs next to nothing. Their ratio shows whether the tree grows
// faster than the number of blocks.
#include "common/LangText.h"
#include "link/download/AddressTree.h"
#include "link/download/DownloadFile.h"
#include "link/download/LoopRcdRecordDecoder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Blocks = 65535;

QByteArray Block(int object, int board, int fuse)
{
    QByteArray block;
    for (const int number : {object, board, fuse}) {
        block += char(number >> 8);
        block += char(number & 0xFF);
    }
    return block + QByteArray("\x08R\x00\x00Pass\0P\x00\x3E\0R\x1E\x04" "30\0", 20);
}

QList<QByteArray> Memory(bool distinctAddresses)
{
    QList<QByteArray> blocks;
    blocks.reserve(Blocks);
    for (int i = 0; i < Blocks; ++i)
        blocks.append(distinctAddresses ? Block(1 + i / 4096, 1 + (i / 64) % 64, 1 + i % 64) : Block(1, 1, 1));
    return blocks;
}

// What the binary road does with the blocks it has read.
void WriteDocument(const QList<QByteArray> &blocks, const QString &path)
{
    QList<AddressTree::Address> addresses;
    addresses.reserve(blocks.size());
    for (const QByteArray &block : blocks) {
        auto number = [&](int first) { return quint8(block.at(first)) * 256 + quint8(block.at(first + 1)); };
        addresses.append({number(0), number(2), number(4)});
    }
    QList<AddressTreeEntry> entries = AddressTree::BuildAddressTree(addresses);
    for (AddressTreeEntry &entry : entries) {
        if (!entry.IsStructure)
            LoopRcdRecordDecoder::DecodeLoopRcdRecord(blocks.at(entry.RecordIndex), QStringLiteral("24"),
                                                      entry.ResultLine, entry.ItemName);
    }
    DownloadFile file;
    file.create(path);
    AddressTree::WriteSettings settings;
    settings.familyCode = QStringLiteral("24");
    AddressTree::WriteAddressTree(file, entries, settings);
    file.close();
}

double g_baselineNs = 0;

void Run(benchmark::State &state, bool distinct)
{
    SetLanguageFile(QStringLiteral(KALIVANT_SOURCE_DIR "/resources/English.ini"));
    const QList<QByteArray> blocks = Memory(distinct);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("#DownLoad1#"));
    double totalNs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WriteDocument(blocks, path);
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    const double perBlockNs = totalNs / double(state.iterations()) / Blocks;
    state.counters["ns_per_block"] = perBlockNs;
    if (!distinct) {
        g_baselineNs = perBlockNs;
        return;
    }
    if (g_baselineNs > 0)
        std::printf("ratio %.2f (goal <= 3): distinct addresses against one address\n", perBlockNs / g_baselineNs);
    std::printf("time per block %.0f ns (goal <= 20000)\n", perBlockNs);
}

void BM_OneAddress(benchmark::State &state)
{
    Run(state, false);
}

void BM_DistinctAddresses(benchmark::State &state)
{
    Run(state, true);
}

}

BENCHMARK(BM_OneAddress)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DistinctAddresses)->Unit(benchmark::kMillisecond)->Iterations(3);
