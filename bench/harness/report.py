"""Markdown output of the bench harness."""


def fmt(value, digits=2):
    if value != value:  # NaN
        return '–'
    return f'{value:.{digits}f}'


def table(header, rows):
    lines = ['| ' + ' | '.join(header) + ' |', '|' + '|'.join('---' for _ in header) + '|']
    for row in rows:
        lines.append('| ' + ' | '.join(row) + ' |')
    return '\n'.join(lines)
