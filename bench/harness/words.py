"""Word-level comparison of an extracted text with its truth.

Both texts are NFKC-normalised (ligatures, full-width forms), split at white
space, and punctuation is stripped from both ends of every word; Chinese and
Japanese characters count one word each since those scripts have no spaces.
So "Here's the ﬁrst,  pre-\nfix" becomes [Here's, the, first, pre, fix]
and a page separator made of hyphens disappears altogether.

  bag   precision / recall / F1 over the multiset of words (order ignored)
  order normalised word edit distance: insertions, deletions and
        substitutions turning the extracted word sequence into the truth,
        divided by the longer length (0 = same words in the same order)
"""
import os
import re
import subprocess
import tempfile
import unicodedata
from collections import Counter

_IDEOGRAPHS = '\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff'
_TOKEN = re.compile(f'[{_IDEOGRAPHS}]|[^\\s{_IDEOGRAPHS}]+')


def _is_punctuation(ch):
    return unicodedata.category(ch).startswith('P')


def _strip_punctuation(token):
    start, end = 0, len(token)
    while start < end and _is_punctuation(token[start]):
        start += 1
    while end > start and _is_punctuation(token[end - 1]):
        end -= 1
    return token[start:end]


def words(text):
    text = unicodedata.normalize('NFKC', text)
    result = []
    for token in _TOKEN.findall(text):
        token = _strip_punctuation(token)
        if token:
            result.append(token)
    return result


def bag_scores(hyp, truth):
    """(precision, recall, f1) of the word multisets."""
    common = sum((Counter(hyp) & Counter(truth)).values())
    precision = common / len(hyp) if hyp else 0.0
    recall = common / len(truth) if truth else 1.0
    f1 = 2 * precision * recall / (precision + recall) if precision + recall else 0.0
    return precision, recall, f1


def _python_distance(a, b):
    previous = list(range(len(b) + 1))
    for i, word in enumerate(a, 1):
        current = [i] + [0] * len(b)
        for j, other in enumerate(b, 1):
            current[j] = min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (word != other))
        previous = current
    return previous[-1]


def edit_distance(a, b, helper=None):
    """Word-level Levenshtein distance. Long texts go to the compiled helper
    (bench/word_distance.cpp); pure Python is quadratic and slow."""
    if helper is None or len(a) * len(b) < 4_000_000:
        return _python_distance(a, b)
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, sequence in (('a', a), ('b', b)):
            path = os.path.join(folder, name)
            with open(path, 'w', encoding='utf-8') as out:
                out.write('\n'.join(sequence))
                out.write('\n')
            paths.append(path)
        result = subprocess.run([helper] + paths, capture_output=True, text=True, check=True)
        return int(result.stdout.split()[0])


def order_distance(hyp, truth, helper=None):
    longest = max(len(hyp), len(truth))
    if longest == 0:
        return 0.0
    return edit_distance(hyp, truth, helper) / longest
